#include "lamps.h"

#include "appstate.h"

#include "platform/convert.h"
#include "platform/failure.h"
#include "platform/fileio.h"
#include "platform/texts.h"

namespace uvo {

namespace {

const QString kLampTitle = QStringLiteral("UVO - Error (Lamp animation)");

}  // namespace

void LampAnimation(AppState& st)
{
    LampAnimTable& t = st.lamps;
    UiServices& ui = st.uiRef();
    const QString path = st.programFile(QStringLiteral("data/lamp.dat"));
    t.ComboEntries.clear();
    if (!Fso::FileExists(path)) {
        ui.messageBox(QStringLiteral("File ") + path + QStringLiteral(" not found!!!"),
                      MsgButtons::Ok, MsgIcon::Critical, kLampTitle);
        t.ComboEntries << QStringLiteral("no animation available");
        st.stateChanges.notify(StateChange::LampTable);
        return;
    }
    TextStreamIn in;
    QString error;
    if (!in.open(ResolveNoCase(path), &error))
        throw RuntimeFailure(QStringLiteral("File ") + path + QStringLiteral(": ") + error);

    struct Told {   // the lamp box shows what was read, also when reading fails
        const StateListeners& listeners;
        ~Told() { listeners.notify(StateChange::LampTable); }
    } told{st.stateChanges};

    const QString header = in.readLine();
    if (header.mid(1, 3).toLower() != QLatin1String("uvo"))
        ui.messageBox(QStringLiteral("File ") + path + QStringLiteral(" could have errors!!!"),
                      MsgButtons::Ok, MsgIcon::Critical, kLampTitle);
    t.ComboEntries << in.readLine();

    std::array<QString, kMaxLampAnims + 1> anims;
    int k = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().toLower() == QLatin1String("<end>")) break;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            throw RuntimeFailure(QStringLiteral("Invalid procedure call or argument (line %1 of %2)")
                                     .arg(in.lineNumber()).arg(path));
        t.ComboEntries << line.left(colon);
        ++k;
        if (k > kMaxLampAnims)
            throw RuntimeFailure(SubscriptText() + QStringLiteral(" (more than %1 lamp animations in %2)")
                                     .arg(kMaxLampAnims).arg(path));
        anims[k] = line.mid(colon + 1);
    }
    t.LampAnims = anims;
    t.LampAnimCount = std::int16_t(k);
}

QString TipFilePath(const AppState& st)
{
    const QString tips = st.programFile(QStringLiteral("tips.txt"));
    if (st.LanguageOffset != kGermanOffset) return tips;
    const QString german = st.programFile(QStringLiteral("tips.de.txt"));
    return Fso::FileExists(german) ? german : tips;
}

QString TipOfDayCaption(AppState& st)
{
    // The counter as a 16-bit integer; one that is missing (or, typed in by
    // hand, no 16-bit number) counts as 0.
    int c = 0;
    if (st.settings) c = TextToInteger(st.settings->read(QStringLiteral("Counter"))).valueOr(0);
    const QString path = TipFilePath(st);
    if (!Fso::FileExists(path)) return ProductName();
    TextStreamIn in;
    QString error;
    if (!in.open(ResolveNoCase(path), &error))
        throw RuntimeFailure(QStringLiteral("File ") + path + QStringLiteral(": ") + error);
    const QString first = in.readLine().trimmed();
    // The tip count: a 16-bit integer ("Type mismatch" or "Overflow" otherwise).
    const int n = TextToInteger(first).get(QStringLiteral("first line of %1").arg(path));
    if (n == 0) throw RuntimeFailure(QStringLiteral("Division by zero (tip count 0 in %1)").arg(path));
    if (n < 0) ThrowNumberError(NumberError::Overflow, QStringLiteral("tip count in %1").arg(path));
    // The remainder keeps the sign of the counter, as a negative counter after
    // an overflow of the start count would give; such a tip line does not exist.
    const int want = int(c % n);
    if (want < 0) throw RuntimeFailure(QStringLiteral("Input past end of file (%1)").arg(path));
    QString tip;
    for (int i = 0; i <= want; ++i) tip = in.readLine();  // throws past the end
    const QString nl = QStringLiteral("\n");
    return nl + nl + st.text(662) + nl + nl + tip;
}

void ShowTipOfDay(AppState& st)
{
    st.uiRef().setTipOfDay(TipOfDayCaption(st));
}

}  // namespace uvo
