/*
 * Runs a window that searches a folder of help pages and opens a chosen hit in the desktop's
 * viewer. A search resolves and stores the folder, then gives SearchHelpPages hooks that fill the
 * list, set the label, time the updates and keep window events running. As those events arrive in
 * the middle of a search, one flag turns away a second start and another stops the search once the
 * window is closed. Opening a hit needs the folder stored by the search and the file name kept in
 * the list item.
 */
#include "form1.h"

#include "search.h"

#include "platform/fileio.h"
#include "platform/helppages.h"
#include "platform/scopedflag.h"
#include "platform/settings.h"
#include "widgets/accessible.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <chrono>

namespace uvo::skimdoc {

namespace {

constexpr const char* kCredit = "Skimdoc, the help finder of UVO";
constexpr const char* kTitle = "Skimdoc";

}  // namespace

// Works on numbers alone, in twips. With the default Form1Fixed, w = 5700 and h = 4995 the button
// starts at 4665, the text box is 4635 wide, the list 4400 high and the label's top is 4775, which
// leaves 25 below the label. In a window too low for the list its height is 0 and the label stays
// at listTop + 15.
Form1Places Form1Layout(double w, double h, const Form1Fixed& f)
{
    Form1Places p{};
    p.listWidth = std::max(0.0, w - f.listLeft);
    p.buttonLeft = std::max(0.0, w - f.buttonWidth);
    p.textWidth = std::max(0.0, p.buttonLeft - f.textLeft - 30);
    p.listHeight = std::max(0.0, h - f.listTop - f.labelHeight - 40);
    p.labelTop = f.listTop + p.listHeight + 15;
    return p;
}

QImage SkimdocIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The drawing below uses a 64 x 64 grid, so its coordinates hold for each icon size.
    g.scale(size / 64.0, size / 64.0);
    // A page with a folded corner and lines of text.
    QPainterPath page;
    page.moveTo(8, 4);
    page.lineTo(36, 4);
    page.lineTo(46, 14);
    page.lineTo(46, 58);
    page.lineTo(8, 58);
    page.closeSubpath();
    g.setPen(QPen(QColor(60, 60, 80), 2));
    g.setBrush(QColor(250, 250, 240));
    g.drawPath(page);
    g.drawLine(QPointF(36, 4), QPointF(36, 14));
    g.drawLine(QPointF(36, 14), QPointF(46, 14));
    g.setPen(QPen(QColor(120, 120, 150), 2.5));
    // Six lines, at y = 20, 26, 32, 38, 44 and 50; the first two reach x = 40, the others stop at
    // 34.
    for (int y = 20; y <= 50; y += 6) g.drawLine(QPointF(14, y), QPointF(y < 30 ? 40 : 34, y));
    // The magnifying glass over it.
    g.setPen(QPen(QColor(40, 40, 40), 6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(48, 48), QPointF(59, 59));
    g.setPen(QPen(QColor(0, 0, 192), 4));
    g.setBrush(QColor(200, 220, 255, 150));
    // Drawn after the page and the handle: the translucent fill lets the lines of text show
    // through, and the rim covers the handle's round end.
    g.drawEllipse(QPointF(38, 38), 13, 13);
    return img;
}

Form1::Form1(const SettingsStore& settings, const QString& ownFolder, QWidget* parent)
    : QWidget(parent), settings_(settings), ownFolder_(ownFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Search in help files"));
    SetAccessibleRole(this, QAccessible::Window);
    QIcon icon;
    for (int s : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(SkimdocIcon(s)));
    setWindowIcon(icon);

    messageBox = [this](const QString& text, const QString& title) {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
        box.exec();
    };
    // Only differences between two readings are used, and a steady clock does not jump when the
    // system time is set.
    clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(QStringLiteral("Text to search for"));
    txtSearch->setAccessibleName(QStringLiteral("Text to search for"));
    Twips::place(txtSearch, 0, 0, 4095, 285);

    butSearch = new QPushButton(QStringLiteral("Search"), this);
    butSearch->setObjectName(QStringLiteral("butSearch"));
    butSearch->setAccessibleName(QStringLiteral("Search"));
    // Qt lets a default button answer Enter by itself only inside a QDialog; in this plain widget
    // keyPressEvent does that.
    butSearch->setDefault(true);
    Twips::place(butSearch, 4140, 0, 1035, 315);
    connect(butSearch, &QPushButton::clicked, this, [this] { butSearch_Click(); });

    lstResult = new QTreeWidget(this);
    lstResult->setObjectName(QStringLiteral("lstResult"));
    lstResult->setAccessibleName(QStringLiteral("Found pages"));
    lstResult->setColumnCount(2);
    lstResult->setHeaderLabels({QStringLiteral("Filename"), QStringLiteral("Title")});
    lstResult->setRootIsDecorated(false);
    lstResult->setUniformRowHeights(true);
    lstResult->setAllColumnsShowFocus(true);
    lstResult->header()->setStretchLastSection(true);
    lstResult->setColumnWidth(0, Twips::toPxX(1600));
    Twips::place(lstResult, 0, 360, 5175, 4275);
    connect(lstResult, &QTreeWidget::itemClicked, this, [this] { lstResult_Click(); });
    connect(lstResult, &QTreeWidget::itemDoubleClicked, this, [this] { lstResult_DblClick(); });

    labSearch = new QLabel(this);
    labSearch->setObjectName(QStringLiteral("labSearch"));
    setStatus(QString::fromLatin1(kCredit));
    Twips::move(labSearch, 0, 4740);

    txtSearch->setFocus();
    // The outer size at start; the window system chooses the place.
    Twips::setWindowSize(this, 5700, 4995);
}

void Form1::setStatus(const QString& text)
{
    labSearch->setText(text);
    labSearch->adjustSize();  // the label sizes itself to its text
}

void Form1::butSearch_Click()
{
    // A search started from the event pump of a running one is ignored, so
    // the list never gets a page twice.
    if (busy_ || closing_) return;
    const QString folder = HelpSearchFolder(settings_.read(QStringLiteral("AppPath")), ownFolder_);
    const QString real = ResolveNoCase(folder);
    if (real.isEmpty() || !QFileInfo(real).isDir()) {
        messageBox(FolderMissingText(folder), QString::fromLatin1(kTitle));
        return;
    }
    // Set only after the folder was found, so a search that fails above leaves the old list
    // together with the folder its hits belong to.
    dateien_ = WithTrailingSlash(real);
    ScopedFlag busy(busy_);
    SearchHooks hooks;
    // The list and the label are brought up to date in batches: redrawing
    // them after every page would cost many times the search itself on a
    // large help folder. The old hits go with the first batch, so a quick
    // search replaces them at once without showing an empty list between.
    bool emptied = false;
    // Both hooks below call this, since a search without hits reports only a status and must still
    // remove the old list. Their copies of the lambda refer to the same flag, so the list is
    // emptied once per search.
    const auto firstBatch = [this, &emptied] {
        if (!emptied) lstResult->clear();
        emptied = true;
    };
    hooks.hits = [this, firstBatch](const QList<SearchHit>& found) {
        firstBatch();
        QList<QTreeWidgetItem*> items;
        items.reserve(found.size());
        for (const SearchHit& h : found) {
            auto* item = new QTreeWidgetItem(QStringList{h.file, h.title});
            // lstResult_DblClick reads the file name from here, not from the column's text.
            item->setData(0, Qt::UserRole, h.file);  // the key
            items << item;
        }
        lstResult->addTopLevelItems(items);
    };
    hooks.status = [this, firstBatch](const QString& s) {
        firstBatch();
        setStatus(s);
    };
    // Counted from the start of the search, so one that ends within kUpdateIntervalMs shows just
    // its final report.
    qint64 lastUpdate = clock();
    hooks.due = [this, &lastUpdate] {
        const qint64 now = clock();
        // With the last update at 0 ms, a page finished at 60 is not reported, one at 130 is, and
        // one at 180 has to wait again, being only 50 after that update.
        if (now - lastUpdate < kUpdateIntervalMs) return false;
        lastUpdate = now;
        return true;
    };
    // Closing the window is handled inside processEvents, so the flag is read after it and the
    // search stops at the page just finished.
    hooks.pump = [this] {
        QCoreApplication::processEvents();
        return !closing_;
    };
    // The search text is taken once here; typing in the box during the search does not change what
    // is looked for. An abandoned search skips the column, as its window is closing.
    if (SearchHelpPages(dateien_, txtSearch->text(), hooks) == SearchEnd::Done)
        lstResult->resizeColumnToContents(0);  // whole file names
}

void Form1::lstResult_Click() { setStatus(QStringLiteral("Double click opens the help page")); }

void Form1::lstResult_DblClick()
{
    if (lstResult->topLevelItemCount() == 0) return;
    // A filled list may still have no current item, for instance before a hit was chosen.
    const QTreeWidgetItem* item = lstResult->currentItem();
    if (!item) return;
    const QString key = item->data(0, Qt::UserRole).toString();
    // Only a page inside the help folder is handed to the desktop.
    const QString page = SafeHelpPagePath(dateien_, key);
    if (page.isEmpty()) {
        messageBox(QStringLiteral("\"") + key + QStringLiteral("\" is no help page in ") + dateien_ +
                       QStringLiteral(" and is not opened."),
                   QString::fromLatin1(kTitle));
        return;
    }
    OpenLink(page);
}

void Form1::OpenLink(const QString& file)
{
    // fromLocalFile keeps a character such as # as part of the file name, where a URL parsed from
    // plain text would begin a fragment there.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        messageBox(QString::fromUtf8(kLinkFailed), QStringLiteral("UVO"));
}

// Measures the controls at each call instead of relying on the defaults of Form1Fixed, because
// setStatus lets the label's size follow its text. It reads all four controls, so they must exist
// before the first resize event.
void Form1::Form_Resize()
{
    Form1Fixed fixed;
    fixed.textLeft = Twips::left(txtSearch);
    fixed.buttonWidth = Twips::width(butSearch);
    fixed.listLeft = Twips::left(lstResult);
    fixed.listTop = Twips::top(lstResult);
    fixed.labelHeight = Twips::height(labSearch);
    const Form1Places p = Form1Layout(Twips::innerWidth(this), Twips::innerHeight(this), fixed);
    Twips::move(butSearch, p.buttonLeft, Twips::top(butSearch));
    Twips::resize(txtSearch, p.textWidth, Twips::height(txtSearch));
    Twips::resize(lstResult, p.listWidth, p.listHeight);
    Twips::move(labSearch, Twips::left(labSearch), p.labelTop);
}

void Form1::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void Form1::keyPressEvent(QKeyEvent* e)
{
    // Enter runs the default button, except on a hit of the list, which it
    // opens as a double click does: the keyboard's way to open a page.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Without a current hit, Enter starts a search even when the list has the focus; during a
        // running search butSearch_Click ignores it.
        if (focusWidget() == lstResult && lstResult->currentItem()) lstResult_DblClick();
        else butSearch->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing ends the program at once, whatever the window is doing.
    closing_ = true;
    e->accept();
    // This only asks the event loop to end. A running search sits on top of that loop and has to
    // return first, which closing_ brings about through the pump hook.
    QCoreApplication::exit(0);
}

}  // namespace uvo::skimdoc
