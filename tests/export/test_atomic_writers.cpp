// The project save and every macro kind on a disk that refuses the bytes:
// the old file stays byte for byte, no temporary file is left, the error is
// shown, and nothing says the file was saved. And what the files cannot
// hold: a writer stores every character of its text or refuses, naming the
// characters; no "?" ever stands in for one.
#include "export_test_base.h"
#include "model/projectfile.h"
#include "platform/fileio.h"
#include "support/recording_ui.h"
#include "support/write_faults.h"
#include "windowrules/report.h"

#include <QFileInfo>

namespace uvo {
namespace {

using test::FileBytes;
using test::FolderEntries;
using test::PutFile;
using test::kWriteFaults;
using test::ScopedWriteFault;
using test::WriteFault;
using test::WriteFaultName;

// The stand-in with every hint kept (its statuses are kept already).
struct HintsUi : test::RecordingUi {
    // Every hint is kept because a success message followed by another hint would not show in the
    // last one alone.
    QStringList hints;
    void setHintText(const QString& t) override
    {
        // The base still has to see the text, so that what it records stays right.
        RecordingUi::setHintText(t);
        hints << t;
    }
};

// What a case of these tests changes of the state, kept to start the next
// case from: the document (as a read left it), the options and the export's
// own state.
struct CaseStart {
    explicit CaseStart(const AppState& st)
        : scene(st.doc.scene()), project(st.doc.project()), selection(st.doc.selection()), opts(st.opts), exp(st.exp)
    {
    }
    void restore(AppState& st) const
    {
        {
            auto e = test::Setup(st);
            e.scene() = scene;
            e.project() = project;
            e.selection() = selection;
            e.setFile(QString());
            e.setUnmodified();
        }
        st.opts = opts;
        st.exp = exp;
    }
    Scene scene;
    ProjectHeader project;
    Selection selection;
    Options opts;
    ExportState exp;
};

class AtomicWritersTest : public ExportTest {
protected:
    void SetUp() override
    {
        // The base must run first: it points st.ui at its own recorder, and the next line replaces
        // that one. Messages are therefore read from rec in these tests.
        ExportTest::SetUp();
        st.ui = &rec;
        folder = root + QStringLiteral("/out");
    }
    HintsUi rec;
    QString folder;
};

TEST_F(AtomicWritersTest, ProjectSaveKeepsTheOldProject)
{
    const QString file = folder + QStringLiteral("/tower.uvo");
    const QByteArray old = "UV\r\n17\r\nthe project as it was saved before\r\n";
    for (WriteFault fault : kWriteFaults) {
        SCOPED_TRACE(WriteFaultName(fault));
        PutFile(file, old);
        uvo::test::SetFile(st, file);
        uvo::test::SetModified(st);
        rec.messages.clear();
        rec.statuses.clear();
        QString name = file;
        {
            ScopedWriteFault inject(fault);
            EXPECT_FALSE(SaveProjectFile(st, name));
        }
        EXPECT_EQ(FileBytes(file), old);
        EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("tower.uvo")});
        ASSERT_EQ(rec.messages.size(), 1);
        EXPECT_TRUE(rec.messages[0].contains(file)) << rec.messages[0].toStdString();
        EXPECT_TRUE(rec.messages[0].endsWith(st.text(638))) << rec.messages[0].toStdString();
        for (const QString& s : rec.statuses) EXPECT_FALSE(s.startsWith(QLatin1String("Saved"))) << s.toStdString();
        EXPECT_TRUE(st.doc.modified());
    }
    // The same save without a fault goes through and says so.
    QString name = file;
    EXPECT_TRUE(SaveProjectFile(st, name));
    EXPECT_TRUE(FileBytes(file).startsWith("UV\r\n"));
    EXPECT_NE(FileBytes(file), old);
    EXPECT_EQ(rec.lastStatus, QStringLiteral("Saved: ") + file);
}

TEST_F(AtomicWritersTest, EveryMacroKindKeepsTheOldMacro)
{
    const struct {
        MacroKind kind;
        const char* name;
    } kinds[] = {{MacroKind::Api, "tower.api"}, {MacroKind::Asd, "tower.scm"}, {MacroKind::CityBuilder, "tower.obj"}};
    for (const auto& k : kinds) {
        const QString file = folder + QLatin1Char('/') + QString::fromLatin1(k.name);
        const QByteArray old = "; the macro exported before\r\n";
        for (WriteFault fault : kWriteFaults) {
            SCOPED_TRACE(std::string(k.name) + ", " + WriteFaultName(fault));
            PutFile(file, old);
            // A made-up earlier path: if a failed export stored its own file name, the comparison
            // below would show it.
            st.exp.LastMacroFile = QStringLiteral("/earlier/macro.api");
            rec.messages.clear();
            rec.hints.clear();
            {
                ScopedWriteFault inject(fault);
                EXPECT_FALSE(SaveMacro(st, file, k.kind, TestStamp()));
            }
            EXPECT_EQ(FileBytes(file), old);
            EXPECT_EQ(FolderEntries(folder), QStringList{QString::fromLatin1(k.name)});
            ASSERT_EQ(rec.messages.size(), 1);
            EXPECT_TRUE(rec.messages[0].startsWith(QStringLiteral("The file ") + file)) << rec.messages[0].toStdString();
            EXPECT_EQ(st.exp.LastMacroFile, QStringLiteral("/earlier/macro.api"));
            // Text 517 is the opening of the hint given on success, so no hint may start with it.
            for (const QString& h : rec.hints) EXPECT_FALSE(h.startsWith(st.text(517))) << h.toStdString();
        }
        EXPECT_TRUE(SaveMacro(st, file, k.kind, TestStamp()));
        EXPECT_NE(FileBytes(file), old);
        EXPECT_EQ(st.exp.LastMacroFile, file);
        // The folder must be empty for the next kind, whose file has another name. Otherwise its
        // listing would hold two files.
        QFile::remove(file);
    }
}

// Every text a project file, a macro or a report holds, with characters
// Windows-1252 holds and with characters it cannot: the file is written with
// every character as it is, or it is refused with a message naming the
// characters, and the file stays as it was.
TEST_F(AtomicWritersTest, EveryCharacterIsStoredOrTheWriteIsRefused)
{
    const struct Field {
        const char* name;
        std::function<void(AppState&, const QString&)> set;
        const char* label;  // what the project save's refusal names ("" none)
    } fields[] = {
        {"description", [](AppState& s, const QString& v) { test::Setup(s).project().MacroDescription = v; }, "Field: description"},
        {"project name", [](AppState& s, const QString& v) { test::Setup(s).project().ProjectName = v; }, "Field: project name"},
        {"designer", [](AppState& s, const QString& v) { test::Setup(s).project().DesignerName = v; }, "Field: designer"},
        {"SCM type", [](AppState& s, const QString& v) { test::Setup(s).project().ScmType = v; }, "Field: SCM type"},
        {"background", [](AppState& s, const QString& v) { test::Setup(s).project().BgFile = QStringLiteral("/maps/") + v + QStringLiteral(".bmp"); },
         "Field: background picture"},
        {"texture folder", [](AppState& s, const QString& v) { s.opts.TexturePaths[1] = QStringLiteral("/tex/") + v + QLatin1Char('/'); },
         "Field: project texture folder"},
        {"credits", [](AppState& s, const QString& v) { s.settings->write(QStringLiteral("Credits"), v); }, "Field: credits"},
        {"group name", [](AppState& s, const QString& v) { test::Setup(s).scene().Groups[3].GroupName = v; }, "Field: group name"},
        {"object name", [](AppState& s, const QString& v) { test::Setup(s).scene().Objects[1].ObjectName = v; }, "Object: 2 ("},
        {"texture file", [](AppState& s, const QString& v) { test::Setup(s).scene().Objects[0].Sides[0].TextureFile = v + QStringLiteral(".bmp"); },
         "Side: 1\r\nField: texture file"},
    };
    const QString project = folder + QStringLiteral("/tower.uvo");
    const QByteArray old = "UV\r\nthe file as it was\r\n";
    settings->write(QStringLiteral("UVO"), folder);
    const CaseStart clean(st);
    QStringList refusedMacros;
    for (const QString& value : {QStringLiteral("Łódź"), QStringLiteral("a?b € „ä“ ß"), QStringLiteral("Dom 🏠")}) {
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(f.name) + " = " + value.toStdString());
            clean.restore(st);
            settings->write(QStringLiteral("Credits"), QStringLiteral("Textures by Bo"));
            f.set(st, value);
            const QString bad = Cp1252Unencodable(value);

            // The project.
            PutFile(project, old);
            test::SetFile(st, project);
            rec.messages.clear();
            QString name = project;
            const bool saved = SaveProjectFile(st, name);
            EXPECT_EQ(saved, bad.isEmpty());
            EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("tower.uvo")});
            if (saved) {
                EXPECT_EQ(Cp1252Decode(FileBytes(project)), ProjectFileText(st));
            } else {
                EXPECT_EQ(FileBytes(project), old);
                ASSERT_EQ(rec.messages.size(), 1);
                const QString m = rec.messages[0];
                EXPECT_TRUE(m.contains(CharacterList(bad))) << m.toStdString();
                EXPECT_TRUE(m.contains(QLatin1String(f.label))) << m.toStdString();
                EXPECT_TRUE(m.endsWith(st.text(638))) << m.toStdString();
            }

            // The three macros.
            for (const auto& [kind, file] : {std::pair{MacroKind::Api, "tower.api"}, std::pair{MacroKind::Asd, "tower.scm"},
                                             std::pair{MacroKind::CityBuilder, "tower.obj"}}) {
                const QString path = folder + QLatin1Char('/') + QLatin1String(file);
                PutFile(path, old);
                // An export's text is the same at every export of an unchanged scene.
                const QString text = BuildMacroText(st, path, kind, TestStamp()) + QStringLiteral("\r\n");
                const QString lost = Cp1252Unencodable(text);
                rec.messages.clear();
                const bool written = SaveMacro(st, path, kind, TestStamp());
                EXPECT_EQ(written, lost.isEmpty()) << file;
                if (written) {
                    EXPECT_EQ(Cp1252Decode(FileBytes(path)), text) << file;
                } else {
                    refusedMacros << QString::fromLatin1(f.name) + QLatin1Char(' ') + QLatin1String(file);
                    EXPECT_EQ(FileBytes(path), old) << file;
                    ASSERT_EQ(rec.messages.size(), 1) << file;
                    EXPECT_TRUE(rec.messages[0].contains(CharacterList(lost))) << rec.messages[0].toStdString();
                }
                QFile::remove(path);
            }
        }
    }

    // The macros hold the description, the credits, the project's names and the textures.
    for (const char* m : {"description tower.api", "credits tower.scm", "texture file tower.api", "SCM type tower.scm"})
        EXPECT_TRUE(refusedMacros.contains(QLatin1String(m))) << m << ": " << refusedMacros.join(", ").toStdString();

    // The texture report, a text the designer may type into.
    clean.restore(st);
    PutFile(project, old);
    test::SetFile(st, project);
    for (const QString& report : {QStringLiteral("wall.bmp\nŁódź.bmp"), QStringLiteral("wall.bmp\nroof.bmp ?")}) {
        SCOPED_TRACE(report.toStdString());
        const QString path = folder + QStringLiteral("/tower.txt");
        PutFile(path, old);
        rec.messages.clear();
        rec.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };  // replace the old report
        const bool ok = SaveReport(st, report, true);
        const QString lost = Cp1252Unencodable(report);
        EXPECT_EQ(ok, lost.isEmpty());
        if (ok) {
            EXPECT_EQ(Cp1252Decode(FileBytes(path)), ReportFileText(st, report, true));
        } else {
            EXPECT_EQ(FileBytes(path), old);
            ASSERT_FALSE(rec.messages.isEmpty());
            EXPECT_TRUE(rec.messages.last().contains(QStringLiteral("line 9 ") + QString() + QStringLiteral("holds the characters ")
                                                     + CharacterList(lost)))
                << rec.messages.last().toStdString();
        }
        rec.answer = nullptr;
    }
}

}  // namespace
}  // namespace uvo
