/*
 * Shows the assistant's findings from st_.assist and passes the user's choices back to the
 * assistant functions. showList brings the version box, the rows and the selection in line with
 * the state, then showChosenEntry fills the text and the two fix buttons. Clicks run the other
 * way: a handler hands the choice to the assistant and, for a row, shows the state again
 * afterwards. Row numbers of the list and indexes of st_.assist.items must agree, since one is
 * used for the other.
 */
#include "frmassist.h"

#include "export/assistant.h"
#include "platform/scopedflag.h"
#include "widgets/accessible.h"
#include "widgets/formdialog.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace uvo {

namespace {

// Light yellow writing on dark grey; the version box and the buttons on black.
constexpr const char* kStyle =
    "uvo--frmAssist { background-color: #404040; }"
    "QLabel { color: #FFFFC0; background: transparent; }"
    "QComboBox, QPushButton { color: #FFFFC0; background-color: black; border: 1px solid #808080;"
    " padding: 3px 8px; }"
    "QComboBox QAbstractItemView { color: #FFFFC0; background-color: black; }"
    "QTreeWidget { color: #FFFFC0; background-color: #303030; }"
    "QHeaderView::section { color: #FFFFC0; background-color: black; }";

// An unknown kind gets an empty icon, so its row still appears, with its text alone.
QIcon KindIcon(const QString& kind)
{
    QStyle* s = QApplication::style();
    if (kind == QLatin1String("info")) return s->standardIcon(QStyle::SP_MessageBoxInformation);
    if (kind == QLatin1String("question")) return s->standardIcon(QStyle::SP_MessageBoxQuestion);
    if (kind == QLatin1String("warning")) return s->standardIcon(QStyle::SP_MessageBoxWarning);
    if (kind == QLatin1String("stop")) return s->standardIcon(QStyle::SP_MessageBoxCritical);
    return QIcon();
}

}  // namespace

frmAssist::frmAssist(AppState& st, QWidget* owner)
    : QWidget(owner, kToolDialog),
      st_(st)
{
    setObjectName(QStringLiteral("frmAssist"));
    Twips::keepPlace(this);  // hidden by Close, it opens again where it was
    setWindowTitle(QStringLiteral("Tips, hints and warnings..."));  // fixed English, as every caption here but the title
    SetAccessibleRole(this, QAccessible::Window);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(kStyle));

    for (int i = 0; i < 3; ++i) labMacro[i] = new QLabel(this);
    QFont big = labMacro[0]->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    labMacro[0]->setFont(big);
    labMacro[0]->setText(QStringLiteral("Tips, hints and warnings"));
    QFont bold = labMacro[1]->font();
    bold.setBold(true);
    labMacro[1]->setFont(bold);
    labMacro[1]->setWordWrap(true);
    // Room for four lines of text is kept even while no entry is chosen, so a short message does
    // not shrink the box.
    labMacro[1]->setMinimumHeight(labMacro[1]->fontMetrics().height() * 4);
    labMacro[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetAccessibleName(labMacro[1], st_.text(2634));
    labMacro[2]->setText(QStringLiteral("FS Version"));

    // Form_Load: the four versions with their item data.
    cmbVersion = new QComboBox(this);
    cmbVersion->addItem(QStringLiteral("FS98"), kVersionFS98);
    cmbVersion->addItem(QStringLiteral("CFS 1"), kVersionCFS1);
    cmbVersion->addItem(QStringLiteral("FS2000"), kVersionFS2000);
    cmbVersion->addItem(QStringLiteral("CFS 2"), kVersionCFS2);
    // Only the user's choice counts; selecting the entry in code raises nothing.
    connect(cmbVersion, &QComboBox::activated, this, [this](int i) { cmbVersion_Click(i); });
    LabelFor(labMacro[2], cmbVersion);

    lstMessages = new QTreeWidget(this);
    lstMessages->setColumnCount(1);
    SetAccessibleName(lstMessages, st_.text(2633));
    lstMessages->setHeaderLabels({QStringLiteral("Message")});
    lstMessages->setRootIsDecorated(false);
    lstMessages->setWordWrap(true);
    lstMessages->setUniformRowHeights(false);
    lstMessages->header()->setStretchLastSection(true);
    // A mouse click on a row not yet selected can arrive twice, here and through
    // itemSelectionChanged below; a click on the row already selected arrives only here. The
    // handler must therefore bear a second run for the same row.
    connect(lstMessages, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        lstMessages_ItemClick(lstMessages->indexOfTopLevelItem(item));
    });
    // The keys and a screen reader choose an entry as a click does: a
    // selection the user moves, or Enter on the entry already selected. A
    // selection set while the list is filled or updated counts as no click.
    connect(lstMessages, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        // Losing the selection raises this signal too, and an empty selection is no choice.
        const QList<QTreeWidgetItem*> chosen = lstMessages->selectedItems();
        if (!chosen.isEmpty()) lstMessages_ItemClick(lstMessages->indexOfTopLevelItem(chosen.first()));
    });
    connect(lstMessages, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        lstMessages_ItemClick(lstMessages->indexOfTopLevelItem(item));
    });

    for (int i = 0; i < 2; ++i) {
        optDoIt[i] = new QPushButton(this);
        // Both stay hidden until showChosenEntry has a caption for them.
        optDoIt[i]->setVisible(false);
        connect(optDoIt[i], &QPushButton::clicked, this, [this, i] { optDoIt_Click(i); });
    }
    butClose = new QPushButton(QStringLiteral("Close"), this);
    connect(butClose, &QPushButton::clicked, this, [this] { butClose_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(labMacro[0], 1);
    top->addWidget(labMacro[2]);
    top->addWidget(cmbVersion);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(optDoIt[0]);
    buttons->addWidget(optDoIt[1]);
    buttons->addStretch(1);
    buttons->addWidget(butClose);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(lstMessages, 1);
    v->addWidget(labMacro[1]);
    v->addLayout(buttons);
    // A fixed tool window: it cannot be resized.
    setFixedSize(Twips::toPxX(8400), Twips::toPxY(6000));
}

frmAssist& frmAssist::of(AppState& st, QWidget* owner)
{
    return FirstUse<frmAssist>::of(owner, [&] { return new frmAssist(st, owner); });
}

void frmAssist::showChosenEntry()
{
    const AssistantState& a = st_.assist;
    // An entry counts as chosen only with a key and an index inside the list. With two items, a
    // selected of 2 fails the range test: the text is emptied and the captions are asked for with
    // an empty key.
    const bool chosen = !a.clickedKey.isEmpty() && a.selected >= 0 && a.selected < a.items.size();
    labMacro[1]->setText(chosen ? a.items[a.selected].message : QString());
    const auto captions = AssistantFixCaptions(chosen ? a.clickedKey : QString());
    for (int i = 0; i < 2; ++i) {
        optDoIt[i]->setText(captions[i]);
        optDoIt[i]->setVisible(!captions[i].isEmpty());
    }
}

void frmAssist::fillList()
{
    ScopedFlag filling(filling_);
    lstMessages->clear();
    // Rows are added in the order of items, which lets a row number serve as an index into
    // st_.assist.items.
    for (const AssistantItem& item : st_.assist.items) {
        auto* row = new QTreeWidgetItem(lstMessages, {item.message});
        row->setIcon(0, KindIcon(item.kind));
        row->setData(0, Qt::UserRole, item.key);
        row->setToolTip(0, item.message);
    }
}

void frmAssist::showWindow()
{
    // The heading is looked up at each showing, while the window title keeps the text the
    // constructor gave it.
    labMacro[0]->setText(st_.text(745));
    show();
    raise();
    activateWindow();
}

void frmAssist::showList(bool rebuilt)
{
    // The box shows the version the checks are made for.
    const int at = cmbVersion->findData(AssistantVersion(st_));
    // findData gives -1 for a version that the box does not list; the box then keeps the entry it
    // has.
    if (at >= 0) cmbVersion->setCurrentIndex(at);
    if (rebuilt) fillList();
    // The selection comes after fillList because the row must exist before it can be made current.
    // Without a rebuild the old rows stay and only the selection moves.
    const int sel = st_.assist.selected;
    if (sel >= 0 && sel < lstMessages->topLevelItemCount()) {
        ScopedFlag filling(filling_);
        lstMessages->setCurrentItem(lstMessages->topLevelItem(sel));
    }
    // Needed as a call of its own: the selection above was set under filling_, so the selection
    // handler has not shown the entry's text.
    showChosenEntry();
}

void frmAssist::cmbVersion_Click(int index)
{
    if (index < 0) return;
    AssistantVersionChosen(st_, cmbVersion->itemData(index).toInt());
}

void frmAssist::lstMessages_ItemClick(int row)
{
    // The state is told first, because showChosenEntry reads the selected index and its key from
    // there. A row of -1 is possible, as indexOfTopLevelItem gives it for an item it does not
    // find.
    AssistantItemClicked(st_, row);
    showChosenEntry();
}

void frmAssist::optDoIt_Click(int index)
{
    // The button is released before the fix is applied, so it does not stay drawn as pressed while
    // the fix runs.
    optDoIt[index]->setDown(false);
    AssistantApplyFix(st_, index);
}

void frmAssist::butClose_Click() { hide(); }

}  // namespace uvo
