/*
 * Compares bytes made by a test with a stored file, or rewrites that file when UVO_UPDATE_GOLDEN
 * is set. The whole contents are compared first; splitting into lines serves only to report where
 * they part.
 */
#include "golden.h"

#include <QFile>
#include <QList>

namespace uvo::test {

namespace {
// A line as it stands, with its CR shown.
std::string Shown(const QByteArray& line)
{
    QByteArray s = line;
    // Without this a line that differs only in its CR would print the same in both forms.
    s.replace("\r", "\\r");
    return s.toStdString();
}
}  // namespace

::testing::AssertionResult MatchesGolden(const QString& path, const QByteArray& bytes)
{
    if (qEnvironmentVariableIsSet("UVO_UPDATE_GOLDEN")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return ::testing::AssertionFailure() << "cannot write the golden file " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "missing golden file " << path.toStdString();
    const QByteArray want = in.readAll();
    if (want == bytes) return ::testing::AssertionSuccess();
    const QList<QByteArray> a = want.split('\n'), b = bytes.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        // The shorter side is padded, so a missing or extra last line is reported too.
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<none>");
        if (x != y)
            return ::testing::AssertionFailure() << path.toStdString() << " line " << i + 1 << ":\n  golden: "
                                                 << Shown(x) << "\n  made:   " << Shown(y);
    }
    return ::testing::AssertionFailure() << path.toStdString() << " differs";
}

}  // namespace uvo::test
