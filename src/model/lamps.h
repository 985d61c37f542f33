// Lamp animations (data/lamp.dat) and the tip of the day (tips.txt), both
// read once at every start.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace uvo {

struct AppState;

constexpr int kMaxLampAnims = 40;

// The lamp animation table: LampAnims[k] (k = 1..LampAnimCount) is the bit
// mask text of the k-th animation, which is also entry k of the edit panel's
// lamp combo box; LampAnims[0] is not used.
struct LampAnimTable {
    std::array<QString, kMaxLampAnims + 1> LampAnims;
    std::int16_t LampAnimCount = 0;
    QStringList ComboEntries;   // what the lamp combo box holds (entry 0: no animation)
};

// Reads data/lamp.dat under the program folder into st.lamps and fills the
// lamp combo box through st.uiRef(). A file that breaks the format limits
// (more than 40 animations, a line without ":") throws RuntimeFailure after
// the entries read so far are in the combo; LampAnimCount then stays 0.
void LampAnimation(AppState& st);

// The caption of the tip label for tips.txt in the program folder and the
// start counter (setting "Counter"); shown through st.uiRef(). A German
// session reads the German tips of tips.de.txt beside it (same format) where
// that file is shipped, else tips.txt. A broken tip file throws
// RuntimeFailure and shows nothing.
void ShowTipOfDay(AppState& st);
// The caption itself (no display).
QString TipOfDayCaption(AppState& st);
// The tip file of the session's language (a full path, which may not exist).
QString TipFilePath(const AppState& st);

}  // namespace uvo
