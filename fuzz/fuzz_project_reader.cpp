// libFuzzer target of the project file readers: any bytes as a project file.
// Every read must end in "ok", "error" or "import" without a crash, and a
// read that fails must not leave objects behind.
#include "model/projectfile.h"
#include "support/project_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

using namespace uvo;



extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/uvo_fuzz_%1.uvo").arg(QCoreApplication::applicationPid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    AppState st;
    UiServices ui;
    st.ui = &ui;
    fixture::FillCatalog(st.cat);
    QString r = OpenProjectFile(st, path);
    if (r == QLatin1String("import")) r = ImportProjectFile(st, path) ? QStringLiteral("ok") : QStringLiteral("error");
    if (r != QLatin1String("ok") && r != QLatin1String("error")) std::abort();
    const int n = ObjectCount(st.scene);
    if (r == QLatin1String("error") && n != 0) std::abort();
    for (int i = 0; i < n; ++i)
        if (!st.cat.entryOf(st.scene.Objects[i])) std::abort();
    return 0;
}
