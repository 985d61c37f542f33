/*
 * Lets the user pick an object and one of its sides in a modal dialog and returns the pair, or
 * nothing. Choosing an object refills the side list, and choosing a side shows its content and
 * decides whether OK is enabled. The buttons hide the dialog with a result text in its Tag, which
 * ChooseTextureToCopy reads before it asks for the chosen rows. The dialog object is reused
 * between openings, so listScene has to run before each showing.
 */
#include "frmtexcopy.h"

#include "model/catalog_reader.h"
#include "widgets/accessible.h"
#include "widgets/fitting.h"
#include "widgets/twips.h"
#include "windowrules/texdialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace uvo {

namespace {

// The result texts of the Tag.
const char* const kTrue = "True";
const char* const kFalse = "False";

bool ReadsAsTrue(const QString& tag) { return tag.compare(QLatin1String(kTrue), Qt::CaseInsensitive) == 0; }

}  // namespace

frmTexCopy::frmTexCopy(AppState& st, QWidget* owner)
    : FormDialog(owner, kToolDialog), st_(st)
{
    setObjectName(QStringLiteral("frmTexCopy"));
    setSizeGripEnabled(false);
    useDesignFont();
    setFixedDesignSize(4260, 3315);
    centreOnScreen();  // at its load; hidden and shown again, it keeps its place
    Tag = QStringLiteral("0");

    const int tags[3] = {541, 542, 543};
    const QRectF places[3] = {{0, 60, 1995, 195}, {0, 660, 1995, 195}, {2100, 660, 1995, 195}};
    for (int i = 0; i < 3; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QStringLiteral("Label(%1)").arg(i));
        Twips::place(Label[i], places[i].x(), places[i].y(), places[i].width(), places[i].height());
        // The captions begin where the text of the field below them begins,
        // off the window's edge.
        Label[i]->setIndent(fit::kLabelGap);
        captions_.tag(Label[i], tags[i]);
    }
    cmbObject = new QComboBox(this);
    cmbObject->setEditable(false);
    Twips::place(cmbObject, 0, 300, 4215, 315);
    lstTextur = new QListWidget(this);
    lstTextur->setSelectionMode(QAbstractItemView::SingleSelection);
    Twips::place(lstTextur, 0, 900, 2055, 2010);
    txtTextur = new QPlainTextEdit(this);
    txtTextur->setReadOnly(true);
    txtTextur->setLineWrapMode(QPlainTextEdit::NoWrap);
    Twips::place(txtTextur, 2100, 900, 2055, 1995);
    LabelFor(Label[0], cmbObject);
    LabelFor(Label[1], lstTextur);
    captions_.tagName(lstTextur, tags[1]);  // a list takes no name from its label
    LabelFor(Label[2], txtTextur);

    butCancel = new QPushButton(this);
    butCancel->setAutoDefault(false);
    Twips::place(butCancel, 1020, 2940, 1515, 375);
    butOK = new QPushButton(this);
    butOK->setDefault(true);
    Twips::place(butOK, 2700, 2940, 1455, 375);
    captions_.tag(butCancel, 545);
    captions_.tag(butOK, 544);

    // Connected after all controls exist, because the handlers reach across them: a change of
    // object touches the side list, the text and OK.
    connect(cmbObject, &QComboBox::currentIndexChanged, this, [this] { cmbObject_Click(); });
    connect(lstTextur, &QListWidget::currentRowChanged, this, [this] { lstTextur_Click(); });
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancel_Click(); });
    Form_Load();
}

void frmTexCopy::Form_Load()
{
    setWindowTitle(st_.text(540));
    captions_.apply(st_.LanguageOffset);
}

void frmTexCopy::listScene(int editedSide)
{
    {
        // Clearing and filling the box would otherwise run cmbObject_Click on a half-built list;
        // it is called once below instead.
        const QSignalBlocker quiet(cmbObject);
        cmbObject->clear();
        // Stops at the first slot not in use, so the row in the box equals the slot number, on
        // which chosen() and cmbObject_Click rely.
        for (int slot = 0; slot < kObjectSlots && SlotInUse(st_.doc.scene(), slot); ++slot) {
            cmbObject->addItem(st_.doc.scene().Objects[size_t(slot)].ObjectName);
            LoadSideNames(st_, slot);
        }
        cmbObject->setCurrentIndex(st_.doc.selection().SelectedObject);
    }
    cmbObject_Click();
    butOK->setEnabled(true);
    // cmbObject_Click has already judged the first side, but against the edited side of the
    // previous opening. Once the new one is stored, lstTextur_Click must run again to set OK
    // correctly.
    st_.TexDialogSide = Int16(editedSide);
    lstTextur_Click();
}

TexCopySource frmTexCopy::chosen() const { return {cmbObject->currentIndex(), lstTextur->currentRow()}; }

void frmTexCopy::cmbObject_Click()
{
    // An object without sides never reaches lstTextur_Click, so OK stays enabled and butOK_Click
    // answers with its message.
    butOK->setEnabled(true);
    const int o = cmbObject->currentIndex();
    {
        const QSignalBlocker quiet(lstTextur);
        lstTextur->clear();
        if (SlotInUse(st_.doc.scene(), o)) {
            const ObjectRecord& obj = st_.doc.scene().Objects[size_t(o)];
            // The clamp keeps k within the Sides array whatever count the record holds.
            for (int k = 0; k < std::clamp<int>(obj.SideCount, 0, kMaxSides); ++k)
                lstTextur->addItem(obj.Sides[size_t(k)].SideName);
        }
    }
    txtTextur->clear();
    if (lstTextur->count() > 0) {
        {
            // Selecting the row quietly and then calling the handler runs it exactly once.
            const QSignalBlocker quiet(lstTextur);
            lstTextur->setCurrentRow(0);
        }
        lstTextur_Click();
    }
}

void frmTexCopy::lstTextur_Click()
{
    const int side = lstTextur->currentRow();
    if (side < 0) return;
    const TexCopyChoice c = TexCopySide(st_, cmbObject->currentIndex(), side, st_.TexDialogSide);
    txtTextur->setPlainText(c.text);
    butOK->setEnabled(c.okEnabled);
}

void frmTexCopy::butOK_Click()
{
    // With no side chosen the dialog stays open after the message.
    if (lstTextur->currentRow() >= 0) {
        hideWithTag(QLatin1String(kTrue));
        return;
    }
    st_.uiRef().messageBox(st_.text(546), MsgButtons::Ok, MsgIcon::Critical, QString());
}

void frmTexCopy::butCancel_Click() { hideWithTag(QLatin1String(kFalse)); }

// Esc is Cancel.
void frmTexCopy::reject() { butCancel_Click(); }

// The close box (and the program's exit) ends the dialog as Cancel does and unloads it.
void frmTexCopy::closeEvent(QCloseEvent* e)
{
    // A Tag that already says "True" is kept; the starting "0" becomes "False".
    if (!ReadsAsTrue(Tag)) Tag = QLatin1String(kFalse);
    FormDialog::closeEvent(e);
}

std::optional<TexCopySource> ChooseTextureToCopy(AppState& st, QWidget* owner, int editedSide)
{
    // The dialog holds a reference to its AppState, so one made for another state cannot be
    // reused.
    if (frmTexCopy* w = FirstUse<frmTexCopy>::loaded(); w && &w->state() != &st) delete w;
    frmTexCopy& w = FirstUse<frmTexCopy>::of(owner, [&] { return new frmTexCopy(st, owner); });
    w.listScene(editedSide);

    // The close box destroys the dialog while showModal runs; this pointer then turns null, and
    // the controls must not be read.
    QPointer<frmTexCopy> alive(&w);
    const QString tag = w.showModal(QStringLiteral("0"));
    if (!ReadsAsTrue(tag) || !alive) return std::nullopt;
    const TexCopySource chosen = w.chosen();
    // Rejects the -1 of an empty selection and a slot no longer in use, since the caller indexes
    // Objects and Sides with the result directly.
    if (!SlotInUse(st.doc.scene(), chosen.object) || chosen.side < 0 || chosen.side >= kMaxSides) return std::nullopt;
    return chosen;
}

}  // namespace uvo
