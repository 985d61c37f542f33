// The BGL preview of a project that was never saved: its macro's header
// carries today's date.
#include "export/bglpreview.h"
#include "export_test_base.h"
#include "platform/convert.h"

#include <QFileInfo>

namespace uvo {
namespace {

// Checks which day the macro header shows when the project has no creation date. The first test
// builds the text directly with a fixed time stamp, so the expected day is known. The second runs
// the complete BGL preview with a small shell script in the compiler's place, then reads the date
// out of the macro file the preview leaves behind.
class PreviewDateTest : public ExportTest {};

TEST_F(PreviewDateTest, HeaderOfANeverSavedProjectCarriesTheDayOfTheExport)
{
    uvo::test::Setup(st).project().CreationDate = QDate();  // as after New: no date until the first save
    const QString t = BuildMacroText(st, out(QStringLiteral("p.api")), MacroKind::Api, TestStamp());
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n; Date:     26-12-27\r\n; Update:   26-12-27\r\n")));
    // A project with a date keeps it: the Date line now shows 01-03-05 and not the day of the
    // stamp.
    uvo::test::Setup(st).project().CreationDate = QDate(2001, 3, 5);
    EXPECT_TRUE(BuildMacroText(st, out(QStringLiteral("p.api")), MacroKind::Api, TestStamp())
                    .contains(QStringLiteral("\r\n; Date:     01-03-05\r\n")));
}

TEST_F(PreviewDateTest, PreviewThroughTheMacroWriter)
{
    const QString scasm = root + QStringLiteral("/scasm/");
    QDir().mkpath(scasm);
    QDir().mkpath(root + QStringLiteral("/program/data"));
    QFile tpl(root + QStringLiteral("/program/data/UVOprev.dat"));
    ASSERT_TRUE(tpl.open(QIODevice::WriteOnly));
    tpl.write("Macro( {UVOfilename} N52:50:00 W25:03:00 0 {UVOscale} 0 )\r\n");
    tpl.close();
    QFile c(scasm + QStringLiteral("scasm.exe"));
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // The doubled backslashes leave the escapes for the shell's printf, which turns them into a
    // real CR LF. The log goes to a relative path, so it lands in the folder the script is started
    // in.
    c.write("#!/bin/sh\nprintf 'no errors\\r\\n' > scaerror.log\n");
    // The script has to be closed before it is run: the text may still be buffered, and Linux
    // refuses to execute a file that is open for writing.
    c.close();
    c.setPermissions(c.permissions() | QFileDevice::ExeOwner);
    settings->write(QStringLiteral("SCASM"), scasm);
    settings->write(QStringLiteral("UVO"), root + QStringLiteral("/out/"));
    settings->write(QStringLiteral("BGL"), root + QStringLiteral("/out/"));
    uvo::test::SetFile(st, QString());
    uvo::test::Setup(st).project().CreationDate = QDate();

    BglPreviewConfig config;
    config.workFolder = root + QStringLiteral("/work/");
    // The day is taken before the preview and again in the check, and either is accepted, so a run
    // across midnight does not fail.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(BglPreview(st, config), BglPreviewResult::Finished) << ui.messages.join(" | ").toStdString();
    QFile api(root + QStringLiteral("/out/previewAPI.tmp"));
    ASSERT_TRUE(api.open(QIODevice::ReadOnly));
    const QString text = Cp1252Decode(api.readAll());
    // Takes the eight characters of YY-MM-DD behind the first Date label. Without a label the
    // result is empty and the check below fails.
    const QString date = text.section(QStringLiteral("; Date:     "), 1).left(8);
    EXPECT_TRUE(date == FormatDateYYMMDD(today) || date == FormatDateYYMMDD(QDate::currentDate()))
        << date.toStdString();
    EXPECT_EQ(st.exp.CompilerLog, QStringLiteral("no errors\r\n"));
}

}  // namespace
}  // namespace uvo
