// Shared modules of identical objects and the CityBuilder section layout.
#include "scasm.h"

#include "model/catalog_reader.h"

#include <QStringList>
#include <algorithm>

namespace uvo {

namespace {

// Types whose objects never share a module.
bool NeverShared(const QString& key)
{
    return key.isEmpty() || key == QLatin1String("lamp") || key == QLatin1String("line")
           || key == QLatin1String("custom") || key == QLatin1String("lbase");
}

// The comparison of ObjectsIdentical past the type of a, whose lower-cased
// key is `key`.
bool SameModule(MacroContext& c, const ObjectRecord& a, const ObjectRecord& b, const QString& key)
{
    AppState& st = c.st;
    if (a.Crash != b.Crash || a.RZ != b.RZ || a.Shading != b.Shading || a.TypeNo != b.TypeNo) return false;
    if (!st.doc.project().NoShadowCorrection && a.Z != b.Z) return false;
    if (a.ZBias != b.ZBias) return false;
    // An object turned towards the aircraft gets its module turned by 180
    // degrees; it must not share the module of one that is not.
    if (a.RotateToAircraft != b.RotateToAircraft) return false;
    // Round modules apply all three rotations.
    if (IsRoundTypeKey(key) && (a.RX != b.RX || a.RY != b.RY)) return false;
    const int dims = std::clamp<int>(a.DimCount, 0, kMaxDims);
    for (int k = 1; k <= dims; ++k)
        if (a.Dims[k] != b.Dims[k]) return false;
    const int sides = std::clamp<int>(a.SideCount, 0, kMaxSides);
    for (int s = 0; s < sides; ++s) {
        const SideRecord& x = a.Sides[s];
        const SideRecord& y = b.Sides[s];
        if (x.TextureFile != y.TextureFile || x.FlipV != y.FlipV || x.FlipH != y.FlipH
            || x.Transparent != y.Transparent || x.X1 != y.X1 || x.X2 != y.X2 || x.Y1 != y.Y1
            || x.Y2 != y.Y2 || x.Alpha != y.Alpha || x.Red != y.Red || x.Green != y.Green
            || x.Blue != y.Blue || x.FallTex != y.FallTex || x.NightTex != y.NightTex
            || x.SpringTex != y.SpringTex || x.WinterTex != y.WinterTex)
            return false;
    }
    return true;
}

}  // namespace

bool ObjectsIdentical(MacroContext& c, int ia, int ib)
{
    const ObjectRecord& a = c.obj(ia);
    c.st.cat.CurCatIndex = Int16(c.st.cat.indexOf(a));
    const QString key = c.typeKey(ia);
    return !NeverShared(key) && SameModule(c, a, c.obj(ib), key);
}

void FindIdenticalObjects(MacroContext& c)
{
    const int n = std::min<int>(ObjectCount(c.scene()), kShapeSlots);
    for (int i = 0; i < n; ++i) c.SameAs[i] = -1;
    for (int j = 0; j < n; ++j) {
        if (c.SameAs[j] != -1) continue;
        // ObjectsIdentical(j, i) for every other i, with j's type looked up once.
        const ObjectRecord& a = c.obj(j);
        if (n > 1) c.st.cat.CurCatIndex = Int16(c.st.cat.indexOf(a));
        const QString key = c.typeKey(j);
        if (NeverShared(key)) continue;
        for (int i = 0; i < n; ++i)
            if (i != j && SameModule(c, a, c.obj(i), key)) c.SameAs[i] = Int16(j);
    }
}

QString MacroToSectionLayout(const QString& input)
{
    QString text = input;
    const QString crlf = kCrLf;
    // 1. The frame's subroutine end and the body label give way to the call section.
    const qsizetype sub = text.indexOf(QStringLiteral(":SubEnd"));
    if (sub >= 0) {
        const qsizetype beg = text.indexOf(QStringLiteral(":Begin"), sub);
        if (beg >= 0)
            text.replace(sub, beg + 6 - sub, crlf + QStringLiteral("SEC2 ;Transform-Calls") + crlf);
    }
    // 2.-5. The call lines from "SEC2" to the first line that is "Return":
    // plain calls become TransformCalls with nine zeros; the word "Return"
    // is dropped. The section is taken line by line, so object names in the
    // call lines cannot move its end or be taken for calls.
    const qsizetype sec2 = text.indexOf(QStringLiteral("SEC2"));
    if (sec2 >= 0) {
        qsizetype pos = sec2;
        qsizetype retAt = -1;
        QString s;
        while (pos < text.size()) {
            qsizetype eol = text.indexOf(crlf, pos);
            if (eol < 0) eol = text.size();
            QString line = text.mid(pos, eol - pos);
            if (line.trimmed() == QLatin1String("Return")) {
                retAt = pos + line.indexOf(QStringLiteral("Return"));
                s += line.left(line.indexOf(QStringLiteral("Return")));
                break;
            }
            if (line.startsWith(QStringLiteral("  Call("))) {
                const qsizetype p = line.indexOf(QStringLiteral(" Call"));
                line.replace(p, 5, QStringLiteral(" TransformCall"));
                const qsizetype close = line.indexOf(QLatin1Char(')'), p);
                if (close >= 0) line.replace(close, 1, QStringLiteral(" 0 0 0 0 0 0 0 0 0 ) "));
            }
            s += line;
            if (eol >= text.size()) break;
            s += crlf;
            pos = eol + 2;
        }
        s += crlf + QStringLiteral("SEC3 ;Lamps") + crlf;
        if (retAt >= 0)
            text.replace(sec2, retAt + 6 - sec2, s);
        else
            text = text.left(sec2) + s;
    }
    // 6. The module section title before the first module label.
    const QString label = crlf + QStringLiteral(":Module");
    const qsizetype first = text.indexOf(label);
    if (first >= 0) {
        text.insert(first, QStringLiteral("SEC4 ;Modules") + crlf);
    } else {
        // No module at all (lamps and lines only): the title stands before "EndA".
        const qsizetype enda = text.lastIndexOf(crlf + QStringLiteral("EndA"));
        if (enda >= 0)
            text.insert(enda + 2, QStringLiteral("SEC4 ;Modules") + crlf);
        else
            text += QStringLiteral("SEC4 ;Modules") + crlf;
    }
    // 7. Module labels.
    text.replace(label, QStringLiteral("M:Module"));
    return text;
}

}  // namespace uvo
