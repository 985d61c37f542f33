// Line-by-line checks of module texts that the golden scene does not reach:
// the shade codes of the inner and outer faces of round objects, and the
// exact lines of round and landing-base modules.
#include "export_test_base.h"

#include "model/catalog_reader.h"

#include <QRegularExpression>

namespace uvo {
namespace {

// Builds small scenes and compares the macro text written for them with expected lines. The round
// tests fill slot 0 and call ScasmRoundModule for that slot alone, while the landing base and
// locale tests build a whole macro with BuildMacroText. The tests work on the state st of the
// ExportTest base, and those with a scene of their own call clearScene before adding their object.
// The locale test also changes the default locale of the whole process and has to put it back.
class ModuleTextTest : public ExportTest {
protected:
    void clearScene()
    {
        // Only the InUse flag is dropped; the other fields of the records keep their old values.
        for (auto& o : uvo::test::Setup(st).scene().Objects) o.InUse = false;
    }
    static void PaintAll(ObjectRecord& o)
    {
        for (SideRecord& s : o.Sides) {
            exportfixture::Colour(s, 1, 2, 3);
            // Side names end up as comments behind the polygon lines, as the ";S0" in
            // RoundModuleLines shows, so they are emptied here to keep the module text plain.
            s.SideName.clear();
        }
    }
    // The shade codes of the polygon lines of a module, in text order.
    static QStringList ShadeCodes(const QString& module)
    {
        QStringList codes;
        // The multiline option lets ^ match at the start of each line, so "ShadedTexPoly( " is not
        // taken for "Poly( ". Only the first word after the bracket is captured: "Poly( abL L "
        // gives "abL", and the second "L" needs a check of its own.
        const QRegularExpression re(QStringLiteral("^Poly\\( (\\S+) "), QRegularExpression::MultilineOption);
        auto it = re.globalMatch(module);
        while (it.hasNext()) codes << it.next().captured(1);
        return codes;
    }
};

TEST_F(ModuleTextTest, RoundShadeCodesByEntry)
{
    struct Case {
        const char* key;    // the type the module is written for
        const char* base;   // the fixture type the object is made of
        int segments;
        int outer;          // polygons with the outer shade code
        int inner;          // polygons with the inner shade code
        const char* outerCode;
        const char* innerCode;
    };
    // The counts follow from the segments. A cylinder of 16 has 16 walls and 2 ends, 18 faces,
    // each written once outside and once inside. A cone of 8 has 8 walls and a base, 9 faces. The
    // half cylinder of 8 has 2 * (8 + 2) = 20 polygons too, but they split 11 to 9.
    const Case cases[] = {
        {"cylinder", "cylinder", 16, 18, 18, "abL", "aibL"},
        {"cone", "cone", 8, 9, 9, "abL", "aibL"},
        // The half cylinder's inner copies start one entry later; its code
        // carries a second "L".
        {"hcylinder", "cylinder", 8, 11, 9, "abL", "aibL"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        clearScene();
        ObjectRecord& o = exportfixture::Add(st, 0, k.base, QStringLiteral("r"), 0, 0, 0,
                                             {20, 20, 16, 16, 30, k.segments});
        PaintAll(o);
        CatalogEntry& e = st.cat.Catalog[std::size_t(st.cat.indexOf(o))];
        // The key is swapped in the catalogue entry itself, because e is a reference. It is put
        // back right after the module is written and before the first ASSERT, so a failing row
        // cannot leave the changed key behind.
        const QString keep = e.TypeKey;
        e.TypeKey = QString::fromLatin1(k.key);
        MacroContext c(st);
        const QString t = ScasmRoundModule(c, 0);
        e.TypeKey = keep;
        const QStringList codes = ShadeCodes(t);
        // Together with the two counts below, the exact total rules out a third shade code.
        ASSERT_EQ(codes.size(), k.outer + k.inner);
        EXPECT_EQ(codes.count(QString::fromLatin1(k.outerCode)), k.outer);
        EXPECT_EQ(codes.count(QString::fromLatin1(k.innerCode)), k.inner);
        if (QLatin1String(k.key) == QLatin1String("hcylinder")) {
            EXPECT_TRUE(t.contains(QStringLiteral("Poly( abL L ")));
            EXPECT_TRUE(t.contains(QStringLiteral("Poly( aibL L ")));
        } else {
            EXPECT_FALSE(t.contains(QStringLiteral("L L ")));
        }
    }
}

TEST_F(ModuleTextTest, RoundModuleLines)
{
    clearScene();
    ObjectRecord& o = exportfixture::Add(st, 0, "cone", QStringLiteral("Spike"), 0, 0, 10, {8, 8, 0, 0, 20, 4});
    o.ZBias = 2;
    o.Shading = 1;
    // With the other textures cleared, side 0 is the only textured one, so the bitmap line and the
    // ShadedTexPoly line checked below can only come from it.
    for (SideRecord& s : o.Sides) s.TextureFile.clear();
    exportfixture::Texture(o.Sides[0], QStringLiteral("t.bmp"), 0, 10, 100, 200);
    o.Sides[0].SideName = QStringLiteral("S0");
    uvo::test::Setup(st).project().NoShadowCorrection = true;
    MacroContext c(st);
    const QString t = ScasmRoundModule(c, 0);
    const QStringList lines = t.split(QStringLiteral("\r\n"));
    // The lines are read by fixed index up to 11, so a shorter module has to stop the test here.
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral(";Module description"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral(":Module00"));
    EXPECT_EQ(lines[3], QStringLiteral("; cone - Spike"));
    EXPECT_EQ(lines[4], QStringLiteral("  ZBias( 2 ) ;ZBias: Drawing priority"));
    EXPECT_EQ(lines[5], QStringLiteral("VecPoints( a 0"));
    // Four base points and the apex, numbered in spaced form.
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(lines[6 + p].endsWith(QStringLiteral(" ; %1").arg(p))) << p;
    EXPECT_EQ(lines[11], QStringLiteral(")"));
    // FlipV not set: v mirrored, 255 - 10 and 255 - 200; no coordinates per vertex.
    EXPECT_TRUE(t.contains(QStringLiteral("Bitmap( t.bmp 0 0 0 0 )\r\nConcavePoly\r\nInst_7D\r\n"
                                          "ShadedTexPoly( abL   0 245 100  55 ")));
    // The module sets its ZBias of 2 at the top and returns it to 0 before Return, so the value
    // does not carry over into what is drawn next.
    EXPECT_TRUE(t.endsWith(QStringLiteral(" ) ;S0\r\n  ZBias( 0 ) \r\nReturn\r\n")));
    // Four segments give four base points and one apex, so the counter that started at 0 stands at
    // 5.
    EXPECT_EQ(st.exp.PointCounter, 5);
    EXPECT_TRUE(o.PointsDirty);
}

TEST_F(ModuleTextTest, LandingBaseSubroutine)
{
    clearScene();
    ObjectRecord& o = exportfixture::Add(st, 0, "lbase", QStringLiteral("Pad"), 10, -20, 8, {40, 40});
    for (SideRecord& s : o.Sides) s.TextureFile.clear();
    uvo::test::Setup(st).project().FixedScale = false;  // the factor applies in every scale mode
    uvo::test::Setup(st).project().MetresPerUnit = 0.25f;
    st.opts.MinimizeMacroCode = false;
    uvo::test::Setup(st).project().NoVectorJump = true;
    // The landing base is written behind EndA, outside the modules, so the whole macro is built
    // and only its end is compared.
    const QString t = BuildMacroText(st, out(QStringLiteral("x.api")), MacroKind::Api, TestStamp());
    // P3..P0 of a 40 x 40 base: (-20, 20), (20, 20), (20, -20), (-20, -20).
    // (-20 + 10) * 0.25 + 0.1 = -2.4 -> -2; (20 - 20) * 0.25 + 0.1 -> 0; 30 * 0.25 + 0.1 = 7.6 -> 8;
    // -40 * 0.25 + 0.1 = -9.9 -> -10; Z: 8 * 0.25 = 2.
    const QString want = QStringLiteral(
        "EndA\r\n"
        "Area16( a %1 %2 5.5 5.5 )\r\n"
        "mif( %11  )\r\n"
        "  RefPoint(  2  :  %4 %1 %2 v1=  %10 E=  %11 )\r\n"
        "melse\r\n"
        "  RefPoint(  7  :  %4 %1 %2 v1=  %10 )\r\n"
        "mifend\r\n"
        "  SenseBorder( : \r\n"
        "    -2   0\r\n"
        "     8   0\r\n"
        "     8  -10\r\n"
        "    -2  -10\r\n"
        "  )\r\n"
        "SetElevation( [%11+2] )\r\n"
        "End16\r\n"
        "\r\n"
        "\r\n");
    // The percent numbers in the expected text are macro parameters and stay as they are, since
    // arg() is not called on it. On failure the last part of the real text is printed, with 40
    // characters more than expected, to show where the two part.
    EXPECT_TRUE(t.endsWith(want)) << t.right(want.size() + 40).toStdString();
    EXPECT_TRUE(st.exp.UsedLandingBase);
}

TEST_F(ModuleTextTest, PlainNumbersFollowTheLocaleSpacedOnesDoNot)
{
    // German writes a decimal comma, so a number that goes through the default locale can be told
    // from one that does not: 0,25 against .25.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uvo::test::Setup(st).project().NoVectorJump = true;
    const QString api = BuildMacroText(st, out(QStringLiteral("harbour.api")), MacroKind::Api, TestStamp());
    EXPECT_TRUE(api.contains(QStringLiteral("\r\n;defaultscale  1\r\n")));
    EXPECT_TRUE(api.contains(QStringLiteral("\r\n; %4 = Not used [RefpointScale=1, ObjectScale=0,25]\r\n")));
    EXPECT_TRUE(api.contains(QStringLiteral("\r\nSetScaleX( :SubEnd %10 0 14 ) ; Scale=0,25\r\n")));
    uvo::test::Setup(st).project().FixedScale = false;
    // A fraction is needed to see the difference, since 1 looks the same in both forms. The same
    // 0.5 appears as ".5" in the API header and as "0,5" in the CityBuilder file.
    uvo::test::Setup(st).project().DefScale = 0.5f;
    const QString var = BuildMacroText(st, out(QStringLiteral("harbour.api")), MacroKind::Api, TestStamp());
    EXPECT_TRUE(var.contains(QStringLiteral("\r\n;defaultscale  .5\r\n")));
    const QString cb = BuildMacroText(st, out(QStringLiteral("harbour.obj")), MacroKind::CityBuilder, TestStamp());
    EXPECT_TRUE(cb.contains(QStringLiteral("\r\nScale=0,5\r\n")));
    EXPECT_TRUE(cb.contains(QStringLiteral("\r\nDispForm=1 ;1=Rectangle, 2=Circle0,5\r\n")));
    // The default locale belongs to the process, and later tests would inherit the comma. The
    // checks above are all EXPECT, which do not leave the function, so this line is reached even
    // when one of them fails.
    QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace uvo
