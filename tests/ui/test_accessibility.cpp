// Every window as a screen reader walks it: each control that shows has a
// name that says what it is, and no two controls of one role side by side
// share a name. Each window is opened the way the user opens it; a window
// that later work adds gets one more row in kWindows.
#include "dialogs/frmcustobj.h"
#include "dialogs/frmfileprop.h"
#include "dialogs/frmobjlist.h"
#include "dialogs/frmoptions.h"
#include "dialogs/frmpalette.h"
#include "dialogs/frmreport.h"
#include "look.h"
#include "mainwindow/editor.h"
#include "model/catalog_reader.h"
#include "model/lamps.h"
#include "platform/settings.h"
#include "support/accessibility.h"
#include "support/editor_test_view.h"
#include "support/custobj_test_view.h"
#include "support/editor_window.h"
#include "support/fileprop_test_view.h"
#include "support/modal.h"
#include "support/objlist_test_view.h"
#include "support/options_test_view.h"
#include "support/recording_ui.h"
#include "support/report_test_view.h"
#include "support/test_app.h"
#include "support/texture_test_view.h"
#include "texture/frmtexcopy.h"
#include "texture/frmtexture.h"
#include "widgets/accessible.h"
#include "widgets/changeonset.h"
#include "widgets/formdialog.h"
#include "widgets/picturebox.h"
#include "widgets/scrollingcontents.h"
#include "widgets/standarddialogs.h"
#include "widgets/viewbox.h"
#include "windowrules/objcommands.h"
#include "windowrules/proptabs.h"

#include <QAccessibleActionInterface>
#include <QAccessibleImageInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMenu>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QListWidget>

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <memory>

namespace uvo {
namespace {

// The main window on the shipped catalogue with one cube.
struct Windows : ::testing::Test {
    // The members are destroyed in reverse order of declaration: the editor goes first, then the
    // recording window, the state, the settings and last the folder they were given. A member that
    // another one points to has to stay above it.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
    test::RecordingUi ui;
    std::unique_ptr<Editor> ed;

    void make(int languageOffset)
    {
        test::EnsureApp<QApplication>();
        test::UseShippedProgram(st, settings, dir.path(), languageOffset);
        ed = test::OpenEditor(st, ui);
        ASSERT_GT(st.cat.ObjTypeCount, 0);
        LampAnimation(st);
        create("cube");
    }
    void TearDown() override
    {
        delete FirstUse<frmTexture>::loaded();
        st.ui = nullptr;
        ed.reset();
    }
    void create(const char* key)
    {
        const int type = FindTypeNumber(st.cat, QLatin1String(key));
        ASSERT_GT(type, 0) << key;
        test::View(ed).objectButtons()[type - 1]->click();
        QApplication::processEvents();
    }
    void choose(const char* item)
    {
        auto* a = qobject_cast<QAction*>(test::View(ed).item(QString::fromLatin1(item)));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }
    void openTab(int i)
    {
        test::View(ed).BoxTab(i)->click();
        QApplication::processEvents();
    }
};

using Seen = std::function<void(QWidget*)>;

// How the user opens each window; `seen` gets it while it shows.
struct Opener {
    const char* name;
    // An opener has to call `seen` while its window is still visible, because the checks skip
    // controls that do not show, and has to put back afterwards whatever it changed.
    std::function<void(Windows&, const Seen& seen)> open;
};

// The texture dialog with its side painted with a texture or a colour.
void PaintedSide(Windows& f, const Seen& seen, bool colour)
{
    test::InModal([&] { f.openTab(3); },
                        [&](QWidget* w) {
                            auto* t = static_cast<frmTexture*>(w);
                            test::View(t).chkPaint->click();
                            if (colour) test::View(t).optTexColor[1]->click();
                            QApplication::processEvents();
                            seen(w);
                        });
}

// The texture dialog with a textured side, and then `then` inside it.
void OnTexturedSide(Windows& f, const std::function<void(frmTexture&)>& then)
{
    test::InModal([&] { f.openTab(3); },
                  [&](QWidget* w) {
                      ASSERT_NE(w, nullptr);
                      auto* t = static_cast<frmTexture*>(w);
                      test::View(t).chkPaint->click();
                      QApplication::processEvents();
                      then(*t);
                  });
}

// The options dialog on one of its tabs, or (-1) with its special options.
void OptionsPage(Windows& f, const Seen& seen, int tab)
{
    test::InModal([&] { f.choose("mnuOptions"); },
                  [&](QWidget* w) {
                      ASSERT_NE(w, nullptr);
                      auto* o = static_cast<frmOptions*>(w);
                      if (tab >= 0) test::View(o).tbsOptions->setCurrentIndex(tab);
                      else test::View(o).butSpecialOptions->click();
                      QApplication::processEvents();
                      seen(w);
                      // Esc goes back from the special options to the tabs.
                      if (tab < 0) test::View(o).butSpecialOptionsBack->click();
                  });
}

// The main window with a new object of a type and one of its tabs open.
Opener MainWindow(const char* name, const char* type, int tab)
{
    return {name, [type, tab](Windows& f, const Seen& seen) {
                f.create(type);
                EXPECT_FALSE(test::View(f.ed).BoxTab(tab)->isHidden()) << type << " has no tab " << tab;
                // A tab that opens a dialog is a row of its own; this one fails, and does not wait.
                test::InModal([&] { f.openTab(tab); },
                              [&](QWidget* w) { EXPECT_EQ(w, nullptr) << "tab " << tab << " opened a dialog"; });
                seen(f.ed.get());
            }};
}

// The main window at the size the start-up gives it on a first start, with
// the tip of the day over the views and no object yet.
void FirstStart(Windows& f, const Seen& seen)
{
    f.ui.answer = [](const QString&, MsgButtons) { return MsgResult::Yes; };
    DeleteSelection(f.st);
    f.ed->resize(500, 400);
    f.ed->services().setTipOfDay(TipOfDayCaption(f.st));
    QApplication::processEvents();
    seen(f.ed.get());
}

// The main window at the first start's size (or one a little larger, where
// the strip's and the panels' edges round to pixels of their own) with a new
// object of a type and one of its tabs open; the tab strip and the panel as
// a person sees them there.
Opener FirstStartWith(const char* name, const char* type, int tab, QSize size = QSize(500, 400))
{
    return {name, [type, tab, size](Windows& f, const Seen& seen) {
                f.ed->resize(size);
                QApplication::processEvents();
                f.create(type);
                EXPECT_FALSE(test::View(f.ed).BoxTab(tab)->isHidden()) << type << " has no tab " << tab;
                if (tab == kTabTexture) {
                    // The tab opens a dialog: the tab itself, taken by the keyboard.
                    test::View(f.ed).BoxTab(tab)->setFocus();
                } else {
                    test::InModal([&] { f.openTab(tab); },
                                  [&](QWidget* w) { EXPECT_EQ(w, nullptr) << "tab " << tab << " opened a dialog"; });
                }
                QApplication::processEvents();
                seen(f.ed.get());
            }};
}

const Opener kWindows[] = {
    {"MainWindowFirstStart", FirstStart},
    FirstStartWith("FirstStartCubePos", "cube", kTabPos),
    FirstStartWith("FirstStartCubeDim", "cube", kTabDim),
    FirstStartWith("FirstStartCubeOptions", "cube", kTabOptions),
    FirstStartWith("FirstStartCubeTextureTab", "cube", kTabTexture),
    FirstStartWith("FirstStartCylinderPos", "cylinder", kTabPos),
    FirstStartWith("FirstStartExtendedRoofDim", "roof3", kTabDim),
    FirstStartWith("FirstStartLampPos", "lamp", kTabPos),
    FirstStartWith("FirstStartLampEdit", "lamp", kTabEdit),
    FirstStartWith("FirstStartLinePos", "line", kTabPos),
    FirstStartWith("FirstStartLineEdit", "line", kTabEdit),
    FirstStartWith("FirstStartCustomPos", "custom", kTabPos),
    FirstStartWith("FirstStartCustomOptions", "custom", kTabOptions),
    FirstStartWith("FirstStartCustomTextureTab", "custom", kTabTexture),
    FirstStartWith("FirstStartCustomPoints", "custom", kTabPoints),
    FirstStartWith("A650x450CubeDim", "cube", kTabDim, QSize(650, 450)),
    FirstStartWith("A650x450CustomPoints", "custom", kTabPoints, QSize(650, 450)),
    MainWindow("MainWindowPos", "cube", 0),
    MainWindow("MainWindowDim", "cube", 1),
    MainWindow("MainWindowOptions", "cube", 2),
    MainWindow("MainWindowLampEdit", "lamp", 4),
    MainWindow("MainWindowLineEdit", "line", 4),
    MainWindow("MainWindowCustomOptions", "custom", 2),
    MainWindow("MainWindowPoints", "custom", 6),
    {"MainWindowProgress",
     [](Windows& f, const Seen& seen) {
         f.ed->services().setProgress(true, 40);
         seen(f.ed.get());
         f.ed->services().setProgress(false, 0);
     }},
    {"Preview3D", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuPreview3d"); }, seen); }},
    {"Preview3DOverASmallWindow",
     [](Windows& f, const Seen& seen) {
         // Over the main window of a first start, inset as the preview opens: about its design size.
         f.ed->resize(500, 400);
         QApplication::processEvents();
         test::InModal([&] { f.choose("mnuPreview3d"); }, seen);
     }},
    {"TextureDialog", [](Windows& f, const Seen& seen) { test::InModal([&] { f.openTab(3); }, seen); }},
    {"TextureDialogTexture", [](Windows& f, const Seen& seen) { PaintedSide(f, seen, false); }},
    {"TextureDialogColour", [](Windows& f, const Seen& seen) { PaintedSide(f, seen, true); }},
    {"TextureDialogFineTuning",
     [](Windows& f, const Seen& seen) {
         OnTexturedSide(f, [&](frmTexture& t) {
             test::View(t).tabBottomRight->setCurrentIndex(1);
             QApplication::processEvents();
             seen(&t);
         });
     }},
    {"TextureDialogPreview",
     [](Windows& f, const Seen& seen) {
         OnTexturedSide(f, [&](frmTexture& t) {
             // The pointer over the bitmap shows the area's preview and read-outs.
             QMouseEvent move(QEvent::MouseMove, QPointF(100, 80), test::View(t).picBild->mapToGlobal(QPoint(100, 80)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
             QCoreApplication::sendEvent(test::View(t).picBild, &move);
             QApplication::processEvents();
             EXPECT_FALSE(test::View(t).fraPreview->isHidden());
             seen(&t);
         });
     }},
    {"TextureCopy",
     [](Windows& f, const Seen& seen) {
         OnTexturedSide(f, [&](frmTexture& t) {
             bool shown = false;
             test::WhenShown<frmTexCopy>([&](frmTexCopy& w) { seen(&w); }, &shown);
             ASSERT_TRUE(test::View(t).butTexCopy->isEnabled());
             test::View(t).butTexCopy->click();
             EXPECT_TRUE(shown);
         });
         delete FirstUse<frmTexCopy>::loaded();
     }},
    {"Palette",
     [](Windows& f, const Seen& seen) {
         f.create("lamp");
         f.openTab(4);
         auto* button = qobject_cast<QPushButton*>(test::FindByName(f.ed.get(), f.st.text(727), QAccessible::Button));
         ASSERT_NE(button, nullptr);
         bool shown = false;
         test::WhenShown<frmPalette>([&](frmPalette& w) { seen(&w); }, &shown);
         button->click();
         EXPECT_TRUE(shown);
         delete FirstUse<frmPalette>::loaded();
     }},
    {"Splash",
     [](Windows& f, const Seen& seen) {
         f.ed->services().showSplash(true);
         for (QWidget* w : QApplication::topLevelWidgets())
             if (w->isVisible() && w->inherits("uvo::frmStart")) seen(w);
         f.ed->services().hideSplash();
     }},
    {"MacroAssistant",
     [](Windows& f, const Seen& seen) {
         test::View(f.ed).butMacroAssist()->click();
         for (QWidget* w : QApplication::topLevelWidgets())
             if (w->isVisible() && w->inherits("uvo::frmAssist")) seen(w);
     }},
    {"ProjectSettingsScale", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuScale"); }, seen); }},
    {"ProjectSettingsBackground",
     [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuBackGroundBMP"); }, seen); }},
    {"ProjectSettingsMacro",
     [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuMacroOptions"); }, seen); }},
    {"ProjectSettingsFile", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuFileInfo"); }, seen); }},
    {"ObjectOrder", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuObjOrder"); }, seen); }},
    {"Options", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuOptions"); }, seen); }},
    {"OptionsPaths", [](Windows& f, const Seen& seen) { OptionsPage(f, seen, 1); }},
    {"OptionsCredits", [](Windows& f, const Seen& seen) { OptionsPage(f, seen, 2); }},
    {"OptionsSpecial", [](Windows& f, const Seen& seen) { OptionsPage(f, seen, -1); }},
    {"TextureReport", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuAutomatism(1)"); }, seen); }},
    {"About", [](Windows& f, const Seen& seen) { test::InModal([&] { f.choose("mnuAbout"); }, seen); }},
    {"ShapeEditor",
     [](Windows& f, const Seen& seen) {
         f.create("custom");
         test::InModal([&] { test::View(f.ed).BoxTab(4)->click(); }, seen);
     }},
    {"ShapeEditorMore",
     [](Windows& f, const Seen& seen) {
         f.create("custom");
         test::InModal([&] { test::View(f.ed).BoxTab(4)->click(); },
                       [&](QWidget* w) {
                           ASSERT_NE(w, nullptr);
                           test::View(static_cast<frmCustObj*>(w)).TabStrip1->setCurrentIndex(1);
                           QApplication::processEvents();
                           seen(w);
                       });
     }},
    {"MessageBox",
     [](Windows& f, const Seen& seen) {
         test::InModal(
             [&] { ShowMessageBox(f.ed.get(), QStringLiteral("Save?"), MsgButtons::YesNoCancel, MsgIcon::Question, {}); },
             seen);
     }},
    {"InputBox",
     [](Windows& f, const Seen& seen) {
         test::InModal(
             [&] { ShowInputBox(f.ed.get(), QStringLiteral("New name"), QStringLiteral("Rename"), QStringLiteral("a")); },
             seen);
     }},
};

// GoogleTest finds this function by the argument's namespace and uses it to print the parameter of
// a test. Without it a failure would show an Opener as a run of raw bytes.
void PrintTo(const Opener& o, std::ostream* os) { *os << o.name; }

// Windows already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base. The parameter pairs an opener with a language
// offset.
struct EveryWindow : Windows, ::testing::WithParamInterface<std::tuple<Opener, int>> {};

TEST_P(EveryWindow, EachControlHasANameOfItsOwn)
{
    const auto& [opener, language] = GetParam();
    make(language);
    // An ASSERT inside the function below leaves that function and not the test, and some openers
    // call `seen` only if they find their window. The flag tells a window without faults from one
    // that was not looked at.
    bool walked = false;
    opener.open(*this, [&](QWidget* w) {
        ASSERT_NE(w, nullptr) << "no window showed";
        walked = true;
        // The faults come back as one text per finding, so an empty list is a pass. On failure the
        // whole accessible tree is printed too, because a missing or doubled name is easier to
        // place among its neighbours.
        const QStringList faults = test::AccessibilityFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString() << "\n\nThe tree:\n"
                                      << test::AccessibleTree(w).toStdString();
    });
    EXPECT_TRUE(walked) << "the window did not show";
}

// What a person sees: no control drawn over another, every caption whole and
// clear of its button's frame, every control inside its frame and its
// window, no text on the window's edge. Every window of the table is
// checked; none is let off.
TEST_P(EveryWindow, EachControlShowsWhole)
{
    const auto& [opener, language] = GetParam();
    make(language);
    bool walked = false;
    opener.open(*this, [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        walked = true;
        const QStringList faults = test::LookFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_TRUE(walked) << "the window did not show";
}

// Each check of the look finds its kind of fault, in a small window made
// for it, and a window laid out well gives none.
TEST(LookWalk, FindsALabelOverAButtonACutCaptionAControlOutsideItsWindowAndATextOnItsEdge)
{
    test::EnsureApp<QApplication>();
    auto window = [] {
        auto* w = new QWidget;
        w->resize(300, 200);
        auto* l = new QLabel(QStringLiteral("Name"), w);
        l->setObjectName(QStringLiteral("label"));
        l->setGeometry(10, 10, 80, 20);
        auto* b = new QPushButton(QStringLiteral("OK"), w);
        b->setObjectName(QStringLiteral("button"));
        b->setGeometry(100, 10, 80, 26);
        return std::unique_ptr<QWidget>(w);
    };
    {
        auto w = window();
        w->show();
        EXPECT_EQ(test::LookFaults(w.get()), QStringList());
    }
    {
        auto w = window();
        w->findChild<QLabel*>(QStringLiteral("label"))->move(60, 12);  // pushed over the button
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QLatin1String("overlaps button"))) << faults[0].toStdString();
    }
    {
        auto w = window();
        auto* b = w->findChild<QPushButton*>(QStringLiteral("button"));
        b->setText(QStringLiteral("A caption far longer than its button"));
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].startsWith(QLatin1String("button")) && faults[0].contains(QLatin1String("caption"))) << faults[0].toStdString();
    }
    {
        auto w = window();
        w->findChild<QPushButton*>(QStringLiteral("button"))->move(250, 10);  // half beyond the right edge
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QLatin1String("reaches out of the window"))) << faults[0].toStdString();
    }
    {
        // A control past its frame's border line is cut by the frame.
        auto w = window();
        auto* frame = new QGroupBox(QStringLiteral("Frame"), w.get());
        frame->setGeometry(10, 60, 200, 100);
        auto* inside = new QLabel(QStringLiteral("In"), frame);
        inside->setObjectName(QStringLiteral("inside"));
        inside->setGeometry(180, 40, 40, 20);
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QLatin1String("inside")) && faults[0].contains(QLatin1String("out of its parent")))
            << faults[0].toStdString();
    }
    {
        // A label's text on the window's edge; with an indent it keeps clear.
        auto w = window();
        auto* l = w->findChild<QLabel*>(QStringLiteral("label"));
        l->move(0, 10);
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].startsWith(QLatin1String("label")) &&
                    faults[0].contains(QLatin1String("edge of the window")))
            << faults[0].toStdString();
        l->setIndent(4);
        EXPECT_EQ(test::LookFaults(w.get()), QStringList());
    }
    {
        // A caption that fills its button from frame to frame, as wide as
        // its text and the frame alone.
        auto w = window();
        auto* b = w->findChild<QPushButton*>(QStringLiteral("button"));
        b->setText(QStringLiteral("Abbrechen"));
        const int frame = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        b->resize(b->fontMetrics().horizontalAdvance(b->text()) + frame, b->height());
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].startsWith(QLatin1String("button")) && faults[0].contains(QLatin1String("caption")))
            << faults[0].toStdString();
    }
}

// A control scrolled out of view is whole only where its area can bring it
// into view and shows a way to: a panel's bar; not an area without bars,
// nor one whose contents end before the control.
TEST(LookWalk, CountsAControlOutOfViewWholeOnlyWhereItsAreaScrollsToIt)
{
    test::EnsureApp<QApplication>();
    auto panelWindow = [] {
        auto* w = new QWidget;
        w->resize(300, 200);
        auto* panel = new QWidget(w);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(10, 10, 200, 80);
        auto* low = new QPushButton(QStringLiteral("Low"), panel);
        low->setObjectName(QStringLiteral("low"));
        low->setGeometry(10, 150, 80, 26);  // below the panel's foot
        return std::unique_ptr<QWidget>(w);
    };
    {
        auto w = panelWindow();
        ScrollingContents::inside(w->findChild<QWidget*>(QStringLiteral("panel")));
        w->show();
        EXPECT_EQ(test::LookFaults(w.get()), QStringList());
    }
    {
        // The contents end above the control: no bar reaches it.
        auto w = panelWindow();
        ScrollingContents* area = ScrollingContents::inside(w->findChild<QWidget*>(QStringLiteral("panel")));
        w->show();
        area->setNeed(QSize(100, 120));
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QLatin1String("low")) && faults[0].contains(QLatin1String("beyond what its area")))
            << faults[0].toStdString();
    }
    {
        // An area that shows no bar hides the control for good.
        auto w = panelWindow();
        auto* panel = w->findChild<QWidget*>(QStringLiteral("panel"));
        auto* area = new QScrollArea(w.get());
        area->setGeometry(panel->geometry());
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFrameShape(QFrame::NoFrame);
        panel->resize(200, 190);
        area->setWidget(panel);
        w->show();
        const QStringList faults = test::LookFaults(w.get());
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QLatin1String("low")) && faults[0].contains(QLatin1String("nothing shows to scroll")))
            << faults[0].toStdString();
    }
}

// The access keys (Alt and the underlined letter) of one window: the
// captions of its showing buttons, check boxes, tabs and labelled fields,
// and of its menu bar; and, one menu at a time, of each menu's items. Two
// that share a letter make Alt only move between them.
QStringList AccessKeyClashes(QWidget* w)
{
    QStringList clashes;
    // Groups the captions by their key and reports a key that has more than one. "&Up" and "&Undo"
    // both give Alt+U and become one line, "where: Alt+U &Up | &Undo"; three captions on a letter
    // are still one line.
    auto check = [&clashes](const QString& where, const QStringList& captions) {
        QMap<QString, QStringList> byKey;
        for (const QString& c : captions) {
            // A caption without an underlined letter gives an empty key and is passed over;
            // otherwise captions with no access key would all clash with each other.
            const QString key = QKeySequence::mnemonic(c).toString();
            if (!key.isEmpty()) byKey[key] << c;
        }
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            if (it.value().size() > 1) clashes << where + QStringLiteral(": ") + it.key() + QStringLiteral(" ") + it.value().join(QStringLiteral(" | "));
    };
    QStringList captions;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // findChildren goes down through the whole tree and also returns dialogs owned by this
        // window with their contents, whose keys work in their own window. isVisibleTo leaves out
        // controls on a hidden page, so two pages that do not show together may use the same
        // letter.
        if (c->window() != w || !c->isVisibleTo(w)) continue;
        // A label counts only with a buddy, because its letter then moves the focus to that field,
        // and a group box only if it can be checked. In other labels and group titles the letter
        // leads nowhere. Disabled controls are counted as well, since they may be enabled later.
        if (auto* b = qobject_cast<QAbstractButton*>(c)) captions << b->text();
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) captions << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c); g && g->isCheckable()) captions << g->title();
        else if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i) captions << t->tabText(i);
    }
    // Held in a std::function because it calls itself for submenus. The path grows with the depth,
    // as in "File > Export", so that a clash names its menu. A submenu's own caption is counted
    // among the items of the menu that contains it.
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* m, const QString& path) {
        QStringList items;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            items << a->text();
            if (a->menu()) walk(a->menu(), path + QStringLiteral(" > ") + a->text());
        }
        check(path, items);
    };
    // The titles in the menu bar are added to the captions of the window's controls, as Alt and a
    // letter reaches both at the same time. The items of the menus are checked apart by walk,
    // since they take letters only while their menu is open.
    if (auto* mw = qobject_cast<QMainWindow*>(w))
        for (QAction* a : mw->menuBar()->actions()) {
            if (!a->isVisible()) continue;
            captions << a->text();
            if (a->menu()) walk(a->menu(), a->text());
        }
    check(QString::fromLatin1(w->metaObject()->className()), captions);
    return clashes;
}

TEST_P(EveryWindow, NoTwoItemsShareAnAccessKey)
{
    const auto& [opener, language] = GetParam();
    make(language);
    // The German File menu's captions both underline the S: "&Speichern" and
    // "Erstelle A&SD-Makro SCM".
    const QStringList given =
        language == 4000 ? QStringList{QStringLiteral("Datei: Alt+S &Speichern | Erstelle A&SD-Makro SCM")} : QStringList{};
    opener.open(*this, [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        QStringList clashes = AccessKeyClashes(w);
        // The known clash is taken out only if its whole text matches. A third caption on Alt+S in
        // that menu would make the line longer, so it would no longer match and the test would
        // fail. In windows without that menu nothing is removed.
        for (const QString& g : given) clashes.removeAll(g);
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
    });
}

// The stops of the Tab chain that the user cannot see: a control that shows
// but lies under another one (a page that another page covers).
QStringList CoveredTabStops(QWidget* w)
{
    QStringList covered;
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
        if (c->window() != w || !c->isVisibleTo(w) || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus)) continue;
        // A control scrolled out of its area is scrolled back in by Tab.
        bool scrolledOut = false;
        for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (!p->rect().contains(c->mapTo(p, c->rect().center()))) scrolledOut = true;
        if (scrolledOut) continue;
        const QPoint centre = c->mapTo(w, c->rect().center());
        QWidget* top = w->childAt(centre);
        if (top && top != c && !c->isAncestorOf(top))
            covered << QString::fromLatin1(c->metaObject()->className()) + QStringLiteral(" '") + c->accessibleName() +
                           QStringLiteral("' under ") + QString::fromLatin1(top->metaObject()->className()) + QStringLiteral(" ") +
                           top->objectName();
    }
    return covered;
}

TEST_P(EveryWindow, TabReachesOnlyControlsInSight)
{
    const auto& [opener, language] = GetParam();
    make(language);
    opener.open(*this, [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        const QStringList covered = CoveredTabStops(w);
        EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
    });
}

// The empty first argument keeps a prefix out of the names. Each row is combined with both
// languages and named from the two, so the row Palette gives PaletteEnglish and PaletteGerman, and
// a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(, EveryWindow,
                         ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Values(1000, 4000)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 4000 ? "German" : "English");
                         });

// ---- what the names and roles give a screen reader ------------------------------

QAccessibleInterface* Node(QObject* o) { return o ? QAccessible::queryAccessibleInterface(o) : nullptr; }

// One window of a test that opens several.
struct OneWindow : Windows {
    // testing::Test is abstract, so an empty body is needed to make an object of it by hand.
    // GoogleTest does not run such an object and calls neither SetUp nor TearDown for it; the
    // destructor takes over the latter while the members of the base still exist.
    void TestBody() override {}
    ~OneWindow() override { TearDown(); }
};

TEST(WindowNames, TheViewsTellTheSelectedObjectAndHowManyObjectsShow)
{
    for (const auto& [language, names, none, one] :
         {std::tuple{1000, QStringList{"South view", "East view", "Top view"}, "No object selected, 0 objects shown",
                     "Selected object: Cube  1, 1 object shown"},
          std::tuple{4000, QStringList{"Südansicht", "Ostansicht", "Draufsicht"},
                     "Kein Objekt ausgewählt, 0 Objekte angezeigt", "Ausgewähltes Objekt: Quader  1, 1 Objekt angezeigt"}}) {
        SCOPED_TRACE(language);
        OneWindow f;
        f.make(language);
        const auto& ed = f.ed;
        AppState& st = f.st;
        std::array<QAccessibleInterface*, 3> views{};
        for (int i = 0; i < 3; ++i) {
            views[i] = Node(test::FindByName(ed.get(), names[i], QAccessible::Canvas));
            ASSERT_NE(views[i], nullptr) << names[i].toStdString();
            EXPECT_EQ(views[i]->object(), test::View(ed).V(i));
        }
        EXPECT_EQ(views[0]->text(QAccessible::Description), QString::fromUtf8(one));
        // A second cube; the first one hidden totally; nothing selected.
        f.create("cube");
        EXPECT_TRUE(views[2]->text(QAccessible::Description).endsWith(language == 1000 ? "2 objects shown" : "2 Objekte angezeigt"));
        uvo::test::Setup(st).scene().Objects[0].Visibility = 3;
        ed->drawViews();
        EXPECT_TRUE(views[1]->text(QAccessible::Description).endsWith(language == 1000 ? ", 1 object shown" : ", 1 Objekt angezeigt"));
        uvo::test::Choose(st).selection().SelectedObject = -1;
        uvo::test::Setup(st).scene().Objects[1].Visibility = 3;
        ed->drawViews();
        for (QAccessibleInterface* v : views) EXPECT_EQ(v->text(QAccessible::Description), QString::fromUtf8(none));
        // The scroll bars and maximise buttons say which view they belong to.
        EXPECT_EQ(Node(test::View(ed).scrVh(0))->text(QAccessible::Name),
                  names[0] + (language == 1000 ? ", horizontal" : ", waagrecht"));
        EXPECT_EQ(Node(test::View(ed).scrVv(2))->text(QAccessible::Name),
                  names[2] + (language == 1000 ? ", vertical" : ", senkrecht"));
        EXPECT_TRUE(Node(test::View(ed).butMaxV(1))->text(QAccessible::Name).contains(names[1]));
    }
}

TEST_F(Windows, ThePropertyTabsArePageTabsThatTheReaderPresses)
{
    make(1000);
    QAccessibleInterface* strip = Node(test::FindByName(ed.get(), QStringLiteral("Property tabs"), QAccessible::PageTabList));
    ASSERT_NE(strip, nullptr);
    QAccessibleInterface* pos = Node(test::FindByName(ed.get(), QStringLiteral("Pos."), QAccessible::PageTab));
    QAccessibleInterface* dim = Node(test::FindByName(ed.get(), QStringLiteral("Dim."), QAccessible::PageTab));
    ASSERT_TRUE(pos && dim);
    EXPECT_EQ(dim->parent()->object(), strip->object());
    EXPECT_TRUE(pos->state().selected);
    EXPECT_FALSE(dim->state().selected);
    ASSERT_NE(dim->actionInterface(), nullptr);
    ASSERT_TRUE(dim->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    dim->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(test::View(ed).conValues()->isHidden());
    EXPECT_TRUE(test::View(ed).conProp()->isHidden());
    EXPECT_TRUE(dim->state().selected);
    EXPECT_FALSE(pos->state().selected);
}

TEST_F(Windows, TheObjectListIsNamedByItsLabelAndSpeaksItsEntry)
{
    make(1000);
    auto* list = test::FindByName(ed.get(), QStringLiteral("Select object"), QAccessible::ComboBox);
    EXPECT_EQ(list, static_cast<QObject*>(test::View(ed).icbObject()));
    // On Linux a combo box's own name is its entry.
    EXPECT_EQ(Node(list)->text(QAccessible::Value), test::View(ed).icbObject()->currentText());
    // A combo box without a label beside it is named by a label that does not show.
    TearDown();
    make(4000);
    create("cube");
    test::InModal([&] { openTab(3); },
                        [&](QWidget* w) {
                            test::View(static_cast<frmTexture*>(w)).chkPaint->click();
                            QApplication::processEvents();
                            auto* pattern = test::FindByName(w, QStringLiteral("Dateimuster"), QAccessible::ComboBox);
                            ASSERT_NE(pattern, nullptr);
                            EXPECT_EQ(Node(pattern)->text(QAccessible::Value), QStringLiteral("*.*"));
                        });
}

TEST_F(Windows, AReadOutSaysWhatItIsAndShowsItsValue)
{
    make(1000);
    QAccessibleInterface* status = Node(test::FindByName(ed.get(), QStringLiteral("Status line"), QAccessible::StaticText));
    ASSERT_NE(status, nullptr);
    ed->setStatusText(QStringLiteral("Saved"));
    EXPECT_EQ(status->text(QAccessible::Description), QStringLiteral("Saved"));
    QAccessibleInterface* x = Node(test::FindByName(ed.get(), QStringLiteral("X ( - West / + East) value")));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->text(QAccessible::Description), qobject_cast<QLabel*>(x->object())->text());
    // A label that names nothing but itself reads its text.
    QAccessibleInterface* caption = Node(test::FindByName(ed.get(), QStringLiteral("Select object"), QAccessible::StaticText));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->text(QAccessible::Description).isEmpty());
    // A label that shows a picture is an image.
    openTab(1);
    QAccessibleInterface* picture = Node(test::FindByName(ed.get(), QStringLiteral("Information picture"), QAccessible::Graphic));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->imageInterface(), nullptr);
    EXPECT_FALSE(picture->imageInterface()->imageSize().isEmpty());
    EXPECT_EQ(caption->imageInterface(), nullptr);
    // The shape editor's read-out of the pointer beside its zoom bar.
    for (const int language : {1000, 4000}) {
        OneWindow f;
        f.make(language);
        f.create("custom");
        test::InModal([&] { test::View(f.ed).BoxTab(4)->click(); },
                      [&](QWidget* w) {
                          ASSERT_NE(w, nullptr);
                          QAccessibleInterface* pointer = Node(test::FindByName(
                              w, language == 1000 ? QStringLiteral("Pointer position") : QStringLiteral("Mausposition"),
                              QAccessible::StaticText));
                          ASSERT_NE(pointer, nullptr) << language;
                          // The drawing reads as a canvas, as the main window's views do.
                          EXPECT_NE(test::FindByName(w, f.st.text(2800), QAccessible::Canvas), nullptr);
                          EXPECT_EQ(pointer->text(QAccessible::Description), QStringLiteral("-"));
                          static_cast<frmCustObj*>(w)->V_MouseMove(10, 10);
                          EXPECT_EQ(pointer->text(QAccessible::Description),
                                    qobject_cast<QLabel*>(pointer->object())->text());
                          EXPECT_NE(pointer->text(QAccessible::Description), QStringLiteral("-"));
                          static_cast<QDialog*>(w)->reject();
                      });
    }
}

// The walk finds what it is there to find.
TEST(AccessibilityWalk, FindsAControlWithoutANameTwinsAControlNamedByItsFrameAndANameOfMarks)
{
    test::EnsureApp<QApplication>();
    // A window built with four known faults among controls that have to pass. If the walk
    // overlooked a kind of fault, the tests on the real windows would pass without meaning
    // anything.
    QDialog w;
    w.setWindowTitle(QStringLiteral("Probe"));
    auto* lay = new QVBoxLayout(&w);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("bareField"));
    lay->addWidget(field);
    auto* named = new QLineEdit;
    SetAccessibleName(named, QStringLiteral("Named"));
    lay->addWidget(named);
    for (int i = 0; i < 2; ++i) lay->addWidget(new QPushButton(QStringLiteral("Twin")));
    auto* frame = new QGroupBox(QStringLiteral("Frame"));
    auto* inner = new QVBoxLayout(frame);
    auto* framed = new QCheckBox;
    framed->setObjectName(QStringLiteral("framed"));
    inner->addWidget(framed);
    // Named for its frame on purpose, and a line: no faults.
    auto* alone = new QLineEdit;
    SetAccessibleName(alone, QStringLiteral("Frame"));
    inner->addWidget(alone);
    auto* line = new QFrame;
    SetAccessibleRole(line, QAccessible::Separator);
    inner->addWidget(line);
    lay->addWidget(frame);
    auto* hidden = new QLineEdit;
    lay->addWidget(hidden);
    hidden->hide();
    // A read-out showing a dash says nothing; a button of marks with a tool
    // tip, and a blank text, pass.
    auto* dash = new QLabel(QStringLiteral("-"));
    dash->setObjectName(QStringLiteral("dash"));
    lay->addWidget(dash);
    auto* marks = new QPushButton(QStringLiteral("?!"));
    marks->setToolTip(QStringLiteral("Tips"));
    lay->addWidget(marks);
    lay->addWidget(new QLabel(QStringLiteral(" ")));
    // The walk looks at controls that show, so the window has to be visible first. The field
    // hidden above has no name either and would otherwise be a fifth fault.
    w.show();
    QApplication::processEvents();
    const QStringList faults = test::AccessibilityFaults(&w);
    // Asserted and not just expected, because the four entries are read by index below. They come
    // in the order in which the controls were added, and the two equal buttons together make one
    // fault.
    ASSERT_EQ(faults.size(), 4) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults[0].contains(QLatin1String("bareField")) && faults[0].contains(QLatin1String("without a name")));
    EXPECT_TRUE(faults[1].contains(QLatin1String("two Button named \"Twin\"")));
    EXPECT_TRUE(faults[2].contains(QLatin1String("framed")) && faults[2].contains(QLatin1String("only by its frame")));
    EXPECT_TRUE(faults[3].contains(QLatin1String("dash")) && faults[3].contains(QLatin1String("named only \"-\"")));
}


// ---- Enter and Tab in the dialogs -------------------------------------------------

// A key pressed on the control with the focus, as the window system delivers it.
void Press(QWidget* w, int key)
{
    // The events go straight to the given widget, so the caller passes the one that has the focus.
    // A key that the widget leaves unhandled travels up to its parents, which is how a dialog gets
    // Enter from a text box. The release follows even if the press closed the dialog, so the
    // widget has to outlive the closing.
    const QString text = key == Qt::Key_Tab ? QStringLiteral("\t") : key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

// Enter presses the button that has the focus, not the dialog's default
// button: Cancel of the project settings takes nothing over, Up of the
// object order moves the object and leaves the list open, and OK of the
// texture dialog (which has no default button) closes it.
TEST_F(Windows, EnterPressesTheButtonThatHasTheFocus)
{
    make(1000);
    create("cube");
    const QString description = st.doc.project().MacroDescription;
    test::InModal<frmFileProp>([&] { choose("mnuFileInfo"); },
                               [&](frmFileProp& d) {
                                   QLineEdit* box = test::View(d).txtFileInfo[0];
                                   ASSERT_NE(box, nullptr);
                                   box->setText(QStringLiteral("typed, then cancelled"));
                                   test::View(d).butCancel->setFocus();
                                   Press(test::View(d).butCancel, Qt::Key_Return);
                                   EXPECT_FALSE(d.isVisible());
                                   EXPECT_EQ(d.Tag, QString());
                               });
    EXPECT_EQ(st.doc.project().MacroDescription, description);
    // Enter in a box still takes the default button, OK.
    test::InModal<frmFileProp>([&] { choose("mnuFileInfo"); },
                               [&](frmFileProp& d) {
                                   QLineEdit* box = test::View(d).txtFileInfo[0];
                                   ASSERT_NE(box, nullptr);
                                   box->setText(QStringLiteral("typed, then Enter"));
                                   box->setFocus();
                                   Press(box, Qt::Key_Return);
                                   EXPECT_FALSE(d.isVisible());
                               });
    EXPECT_EQ(st.doc.project().MacroDescription, QStringLiteral("typed, then Enter"));
    test::InModal<frmObjList>([&] { choose("mnuObjOrder"); },
                              [&](frmObjList& d) {
                                  const auto v = test::View(d);
                                  v.lstOrder->setCurrentRow(1);
                                  v.butUp->setFocus();
                                  Press(v.butUp, Qt::Key_Return);
                                  EXPECT_TRUE(d.isVisible());
                                  EXPECT_EQ(v.lstOrder->currentRow(), 0);
                              });
    test::InModal<frmTexture>([&] { openTab(3); },
                              [&](frmTexture& d) {
                                  test::View(d).butOK->setFocus();
                                  Press(test::View(d).butOK, Qt::Key_Return);
                                  EXPECT_FALSE(d.isVisible());
                              });
}

// Tab leaves the texture report's box for its buttons instead of typing a
// tab into the report.
TEST_F(Windows, TabLeavesTheReportBox)
{
    make(1000);
    test::InModal<frmReport>([&] { choose("mnuAutomatism(1)"); },
                             [&](frmReport& d) {
                                 const auto v = test::View(d);
                                 const QString report = v.txtReport->toPlainText();
                                 d.activateWindow();
                                 for (int i = 0; i < 50 && !d.isActiveWindow(); ++i) QApplication::processEvents();
                                 v.txtReport->setFocus();
                                 ASSERT_TRUE(v.txtReport->hasFocus());
                                 Press(v.txtReport, Qt::Key_Tab);
                                 EXPECT_EQ(d.focusWidget(), v.butSave);
                                 EXPECT_EQ(v.txtReport->toPlainText(), report);
                             });
}

// The colour page of the texture dialog is worked by keyboard: Tab reaches
// the red bar after the option "Color", and the arrow keys change it.
TEST_F(Windows, TheColourBarsOfTheTextureDialogTakeTheKeyboard)
{
    make(1000);
    PaintedSide(*this, [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        auto* t = static_cast<frmTexture*>(w);
        t->activateWindow();
        for (int i = 0; i < 50 && !t->isActiveWindow(); ++i) QApplication::processEvents();
        test::View(t).optTexColor[1]->setFocus();
        for (int i = 0; i < 5 && t->focusWidget() != test::View(t).scrColor[0]; ++i)
            Press(t->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(t->focusWidget(), test::View(t).scrColor[0]);
        const int red = test::View(t).scrColor[0]->value();
        Press(test::View(t).scrColor[0], red < 255 ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(test::View(t).scrColor[0]->value(), red < 255 ? red + 1 : red - 1);
    }, true);
}

}  // namespace
}  // namespace uvo
