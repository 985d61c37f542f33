// The help finder's window: the help folder it searches, the search button,
// the list filled in batches, the click and double-click handlers, the
// messages, the layout and closing during a search.
#include "platform/helppages.h"
#include "skimdoc/form1.h"
#include "skimdoc/search.h"
#include "skimdoc_fixture.h"
#include "support/skimdoc_test_view.h"
#include "support/test_app.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

using namespace uvo::skimdoc;
using uvo::skimdoc::test::HelpFolder;

namespace {

QApplication& App() { return uvo::test::EnsureApp<QApplication>(); }

// Takes the file URLs that the window hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

struct Window {
    HelpFolder folder;
    std::unique_ptr<uvo::SettingsStore> settings;
    std::unique_ptr<Form1> w;
    QStringList messages;  // "title|text"
    explicit Window(bool withAppPath = true, const QString& ownFolder = QString())
    {
        App();
        settings = folder.settings(withAppPath);
        w = std::make_unique<Form1>(*settings, ownFolder);
        view().messageBox = [this](const QString& text, const QString& title) {
            messages << title + QLatin1Char('|') + text;
        };
    }
    test::Form1View view() const { return test::View(*w); }
    QStringList rows() const
    {
        QStringList r;
        for (int i = 0; i < view().lstResult->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = view().lstResult->topLevelItem(i);
            r << it->text(0) + QLatin1Char('|') + it->text(1);
        }
        return r;
    }
    void search(const QString& text)
    {
        view().txtSearch->setText(text);
        view().butSearch->click();
    }
};

TEST(Form1, StartsWithItsCaptionControlsAndCredit)
{
    Window x;
    EXPECT_EQ(x.w->windowTitle(), QStringLiteral("Search in help files"));
    EXPECT_FALSE(x.w->windowIcon().isNull());
    EXPECT_EQ(x.view().butSearch->text(), QStringLiteral("Search"));
    EXPECT_TRUE(x.view().butSearch->isDefault());
    EXPECT_EQ(x.view().lstResult->columnCount(), 2);
    EXPECT_EQ(x.view().lstResult->headerItem()->text(0), QStringLiteral("Filename"));
    EXPECT_EQ(x.view().lstResult->headerItem()->text(1), QStringLiteral("Title"));
    EXPECT_EQ(x.view().lstResult->topLevelItemCount(), 0);
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Skimdoc, the help finder of UVO"));
    // Every control can be found by name.
    EXPECT_FALSE(x.view().txtSearch->accessibleName().isEmpty());
    EXPECT_FALSE(x.view().lstResult->accessibleName().isEmpty());
    EXPECT_EQ(x.view().butSearch->accessibleName(), QStringLiteral("Search"));
}

TEST(Form1, MissingFolderIsReportedAndTheListKept)
{
    Window x(false);  // the editor never ran: no AppPath
    x.search(QStringLiteral("texture"));
    EXPECT_EQ(x.messages, QStringList{QStringLiteral(
                              "Skimdoc|Sorry! I couldn't find the path <UVO is not installed/help/> :-(")});

    Window y;
    y.folder.page("a.htm", "<title>a</title>texture");
    y.search(QStringLiteral("texture"));
    ASSERT_EQ(y.rows(), QStringList{QStringLiteral("a.htm|a")});
    ASSERT_TRUE(QDir(y.folder.help).removeRecursively());
    y.search(QStringLiteral("texture"));
    EXPECT_EQ(y.messages.size(), 1);
    EXPECT_TRUE(y.messages.value(0).contains(y.folder.help));
    EXPECT_EQ(y.rows(), QStringList{QStringLiteral("a.htm|a")});  // nothing cleared
}

TEST(Form1, BeforeTheEditorEverRanTheHelpBesideItIsSearched)
{
    HelpFolder beside;
    beside.page("own.htm", "<title>own</title>texture");
    Window x(false, beside.program);  // no AppPath: the help beside the finder
    x.folder.page("a.htm", "<title>a</title>texture");
    x.search(QStringLiteral("texture"));
    EXPECT_EQ(x.rows(), QStringList{QStringLiteral("own.htm|own")});
    EXPECT_TRUE(x.messages.isEmpty());

    Window y(true, beside.program);  // AppPath, once written, names the help
    y.folder.page("a.htm", "<title>a</title>texture");
    y.search(QStringLiteral("texture"));
    EXPECT_EQ(y.rows(), QStringList{QStringLiteral("a.htm|a")});

    // Nothing beside it either: the editor is reported as not installed.
    HelpFolder bare;
    ASSERT_TRUE(QDir(bare.help).removeRecursively());
    Window z(false, bare.program);
    z.search(QStringLiteral("texture"));
    EXPECT_EQ(z.messages, QStringList{QStringLiteral(
                              "Skimdoc|Sorry! I couldn't find the path <UVO is not installed/help/> :-(")});
}

TEST(Form1, StartedBeforeTheEditorEverRanItListsTheShippedPages)
{
    // The built program folder, with a settings file the editor never wrote.
    const QString program = QStringLiteral(UVO_PROGRAM_DIR);
    Window x(false, program);
    x.search(QString());
    const QStringList shipped = ListHelpPages(uvo::HelpFolderOf(program));
    ASSERT_GE(shipped.size(), 22);
    QStringList files;
    for (int i = 0; i < x.view().lstResult->topLevelItemCount(); ++i) files << x.view().lstResult->topLevelItem(i)->text(0);
    EXPECT_EQ(files, shipped);
    EXPECT_TRUE(x.messages.isEmpty());
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: %1").arg(shipped.size()));
}

TEST(Form1, TheListAndTheLabelAreUpdatedInBatches)
{
    // What the window shows each time the search looks at the clock: after
    // the start and after every page.
    struct Seen {
        qsizetype rows;
        QString label;
    };
    Window x;
    for (int i = 0; i < 6; ++i) x.folder.page(QStringLiteral("p%1.htm").arg(i), "<title>p</title>texture");
    std::vector<Seen> seen;
    qint64 now = 0, step = 0;
    x.view().clock = [&] {
        seen.push_back({x.view().lstResult->topLevelItemCount(), x.view().labSearch->text()});
        return now += step;
    };
    const QString credit = x.view().labSearch->text();

    // A search quicker than the interval shows its hits once, at its end.
    x.search(QStringLiteral("texture"));
    ASSERT_EQ(seen.size(), 7u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.rows, 0);
        EXPECT_EQ(s.label, credit);
    }
    EXPECT_EQ(x.rows().size(), 6);
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: 6"));

    // The next one keeps the old hits until it has something to show.
    seen.clear();
    x.search(QStringLiteral("nothing matches this"));
    for (const Seen& s : seen) EXPECT_EQ(s.rows, 6);
    EXPECT_TRUE(x.rows().isEmpty());
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: 0"));

    // A slow one (a whole interval per page) shows each page's hit after it.
    seen.clear();
    step = kUpdateIntervalMs;
    x.search(QStringLiteral("texture"));
    ASSERT_EQ(seen.size(), 7u);
    const qsizetype rows[] = {0, 0, 1, 2, 3, 4, 5};
    const char* labels[] = {"Found: 0", "Found: 0", "0%", "16%", "33%", "50%", "66%"};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].rows, rows[i]) << i;
        EXPECT_EQ(seen[i].label, QString::fromLatin1(labels[i])) << i;
    }
    EXPECT_EQ(x.rows().size(), 6);
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: 6"));
}

TEST(Form1, SearchFillsTheListAndASecondSearchReplacesIt)
{
    Window x;
    x.folder.page("cube.htm", "<title>cubes</title>A box with a Texture.");
    x.folder.page("lamp.htm", "<title>lamps</title>A light point.");
    x.folder.page("wall.htm", "<title>walls</title>Textures on both faces.");
    x.search(QStringLiteral("TEXTURE"));
    EXPECT_EQ(x.rows(), (QStringList{"cube.htm|cubes", "wall.htm|walls"}));
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: 2"));
    EXPECT_EQ(x.view().lstResult->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("wall.htm"));

    x.search(QStringLiteral("light"));
    EXPECT_EQ(x.rows(), QStringList{QStringLiteral("lamp.htm|lamps")});
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: 1"));

    // Enter in the search box runs the default button.
    x.view().txtSearch->setText(QStringLiteral("box"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(x.view().txtSearch, &enter);
    EXPECT_EQ(x.rows(), QStringList{QStringLiteral("cube.htm|cubes")});
}

TEST(Form1, ClickShowsTheHintAndDoubleClickOpensThePage)
{
    UrlRecorder opened;
    Window x;
    // A double click on an empty list does nothing.
    x.w->lstResult_DblClick();
    EXPECT_TRUE(opened.urls.isEmpty());

    x.folder.page("cube.htm", "<title>cubes</title>texture");
    x.search(QStringLiteral("texture"));
    x.view().lstResult->setCurrentItem(x.view().lstResult->topLevelItem(0));
    x.w->lstResult_Click();
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Double click opens the help page"));
    x.w->lstResult_DblClick();
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QFileInfo(x.folder.help + "cube.htm").canonicalFilePath()));
    EXPECT_TRUE(x.messages.isEmpty());

    // Enter on a hit of the list opens it too, and searches nothing.
    x.view().txtSearch->setText(QStringLiteral("nothing of that"));
    x.view().lstResult->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(x.view().lstResult, &enter);
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[1], opened.urls[0]);
    EXPECT_EQ(x.rows(), QStringList{QStringLiteral("cube.htm|cubes")});
    // On a list without a current hit Enter searches, as everywhere else.
    x.view().lstResult->setCurrentItem(nullptr);
    QApplication::sendEvent(x.view().lstResult, &enter);
    EXPECT_TRUE(x.rows().isEmpty());
    EXPECT_EQ(opened.urls.size(), 2);
}

TEST(Form1, OnlyPagesInsideTheHelpFolderAreOpened)
{
    UrlRecorder opened;
    Window x;
    x.folder.page("a.htm", "<title>a</title>texture");
    x.folder.page("x.htm.exe", "<title>x</title>texture");
    x.search(QStringLiteral("texture"));
    EXPECT_EQ(x.rows(), QStringList{QStringLiteral("a.htm|a")});  // x.htm.exe is not listed

    // Items naming what is no page of the folder (a file changed after the
    // search, or a name leading out of it) are never handed on.
    const QString outside = x.folder.dir.path() + QStringLiteral("/outside.htm");
    QFile(outside).open(QIODevice::WriteOnly);
    for (const QString& key : {QStringLiteral("x.htm.exe"), QStringLiteral("../outside.htm"), outside,
                               QStringLiteral("gone.htm")}) {
        auto* item = new QTreeWidgetItem(x.view().lstResult, {key, QStringLiteral("?")});
        item->setData(0, Qt::UserRole, key);
        x.view().lstResult->setCurrentItem(item);
        x.w->lstResult_DblClick();
    }
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_EQ(x.messages.size(), 4);

    // A page replaced by a link to a file outside the folder.
    ASSERT_TRUE(QFile::remove(x.folder.help + QStringLiteral("a.htm")));
    ASSERT_TRUE(QFile::link(outside, x.folder.help + QStringLiteral("a.htm")));
    x.view().lstResult->setCurrentItem(x.view().lstResult->topLevelItem(0));
    x.w->lstResult_DblClick();
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST(Form1, FailingRequestIsReported)
{
    App();
    // Without a handler the offscreen platform cannot open documents.
    Window x;
    x.w->OpenLink(x.folder.help + QStringLiteral("none.htm"));
    EXPECT_EQ(x.messages,
              QStringList{QStringLiteral("UVO|Beim aufrufen des Links ist ein unbekannter Fehler aufgetreten. :-(")});
}

TEST(Form1, SearchDuringASearchIsIgnored)
{
    Window x;
    for (int i = 0; i < 6; ++i)
        x.folder.page(QStringLiteral("p%1.htm").arg(i), "<title>p</title>texture");
    int nested = 0;
    // A click that arrives while the first search pumps events.
    QTimer::singleShot(0, x.w.get(), [&] {
        ++nested;
        EXPECT_TRUE(x.w->searching());
        x.search(QStringLiteral("nothing matches this"));
    });
    x.search(QStringLiteral("texture"));
    EXPECT_EQ(nested, 1);
    EXPECT_FALSE(x.w->searching());
    EXPECT_EQ(x.rows().size(), 6);  // every page once
    EXPECT_EQ(x.view().labSearch->text(), QStringLiteral("Found: 6"));
}

TEST(Form1, ClosingDuringASearchEndsTheProgram)
{
    Window x;
    for (int i = 0; i < 50; ++i)
        x.folder.page(QStringLiteral("p%1.htm").arg(i, 2, 10, QLatin1Char('0')), "<title>p</title>texture");
    x.w->show();
    x.view().txtSearch->setText(QStringLiteral("texture"));
    QTimer::singleShot(0, x.w.get(), [&] { x.view().butSearch->click(); });
    // Closed while the search runs (from its event pump).
    QTimer::singleShot(0, x.w.get(), [&] {
        EXPECT_TRUE(x.w->searching());
        x.w->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(App().exec(), 0);  // the event loop ended because of the close
    EXPECT_FALSE(x.w->isVisible());
    EXPECT_FALSE(x.w->searching());
    EXPECT_LT(x.rows().size(), 50);  // the search stopped
    EXPECT_FALSE(x.view().labSearch->text().startsWith(QStringLiteral("Found")));
}

struct LayoutCase {
    double w, h;
    double listWidth, listHeight, buttonLeft, textWidth, labelTop;
};

TEST(Form1, LayoutTable)
{
    const Form1Fixed fixed;  // the places at start
    const LayoutCase cases[] = {
        {5580, 4600, 5580, 4005, 4545, 4515, 4380},
        {9000, 7000, 9000, 6405, 7965, 7935, 6780},
        {1000, 500, 1000, 0, 0, 0, 375},  // too small: sizes clamp at zero
        {0, 0, 0, 0, 0, 0, 375},          // minimised
    };
    for (const LayoutCase& c : cases) {
        const Form1Places p = Form1Layout(c.w, c.h, fixed);
        EXPECT_DOUBLE_EQ(p.listWidth, c.listWidth) << c.w;
        EXPECT_DOUBLE_EQ(p.listHeight, c.listHeight) << c.h;
        EXPECT_DOUBLE_EQ(p.buttonLeft, c.buttonLeft) << c.w;
        EXPECT_DOUBLE_EQ(p.textWidth, c.textWidth) << c.w;
        EXPECT_DOUBLE_EQ(p.labelTop, c.labelTop) << c.h;
    }
}

TEST(Form1, ResizingKeepsTheControlsInTheWindow)
{
    Window x;
    x.w->show();
    x.w->resize(600, 500);
    const QRect list = x.view().lstResult->geometry();
    EXPECT_EQ(list.left(), 0);
    EXPECT_NEAR(list.right() + 1, 600, 1);
    EXPECT_NEAR(x.view().butSearch->geometry().right() + 1, 600, 1);
    EXPECT_LT(x.view().txtSearch->geometry().right(), x.view().butSearch->geometry().left());
    EXPECT_GT(x.view().labSearch->geometry().top(), list.bottom());
    EXPECT_LE(x.view().labSearch->geometry().bottom(), 500);
    x.w->resize(20, 10);  // smaller than the fixed parts: nothing negative
    EXPECT_GE(x.view().lstResult->width(), 0);
    EXPECT_GE(x.view().txtSearch->width(), 0);
}

TEST(Form1, FindsTheHelpFolderInASettingsFileTheEditorSavedBesideLinesTypedByHand)
{
    App();
    HelpFolder folder;
    folder.page("a.htm", "<title>a</title>texture");
    const QString ini = folder.dir.path() + QStringLiteral("/UVO.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("=\n[UVO]\nAppPath/=\nappPATH=@Variant(\\0\\0\\0\\x6)\n; typed by hand\nCredits=Me, you\n");
    }
    {
        // The editor's start writes AppPath, and its exit saves the file.
        uvo::SettingsStore editor(ini);
        editor.write(QStringLiteral("AppPath"), folder.program);
        ASSERT_TRUE(editor.sync());
    }
    uvo::SettingsStore settings(ini);  // as the help finder reads it at its start
    Form1 w(settings);
    QStringList messages;
    test::View(w).messageBox = [&](const QString& text, const QString&) { messages << text; };
    test::View(w).txtSearch->setText(QStringLiteral("texture"));
    test::View(w).butSearch->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(test::View(w).lstResult->topLevelItemCount(), 1);
    EXPECT_EQ(test::View(w).lstResult->topLevelItem(0)->text(0), QStringLiteral("a.htm"));
}

}  // namespace

#include "test_form1.moc"
