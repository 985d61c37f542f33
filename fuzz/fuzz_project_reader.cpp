// libFuzzer target of the project file readers: any bytes as a project file.
// Every read must end as read, import or error without a crash, and a read
// that fails must not leave objects behind.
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
    OpenResult r = OpenProjectFile(st, path);
    if (r == OpenResult::Import) r = ImportProjectFile(st, path) ? OpenResult::Read : OpenResult::Error;
    if (r != OpenResult::Read && r != OpenResult::Error) std::abort();
    const Scene& scene = st.doc.scene();
    const int n = ObjectCount(scene);
    if (r == OpenResult::Error && n != 0) std::abort();
    for (int i = 0; i < n; ++i)
        if (!st.cat.entryOf(scene.Objects[i])) std::abort();
    return 0;
}
