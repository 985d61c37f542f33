// Golden-file tests of the macro export: one scene with every kind of object,
// written as API, ASD and CityBuilder macro in both call forms, with and
// without shared modules and with both symbol kinds.
#include "export_test_base.h"

namespace uvo {
namespace {

// Runs the macro export once for each row of a table and compares the resulting bytes with a
// stored file. A row's fields are first copied into the project and option state that the
// ExportTest base holds, and exportBytes then writes the harbour macro from that state. The
// settings therefore have to be complete before the export call. The macro kind is passed on its
// own and also picks the file extension.
struct GoldenCase {
    const char* golden;
    MacroKind kind;
    bool vectorJump;
    bool minimise;
    int symbolType;
    bool loadBitmap;
    bool fixedScale;
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }
};

class GoldenTest : public ExportTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenTest, MatchesGoldenFile)
{
    const GoldenCase& c = GetParam();
    // The table states the flag positively and the project stores its opposite, so a row with
    // vectorJump true sets NoVectorJump to false.
    uvo::test::Setup(st).project().NoVectorJump = !c.vectorJump;
    st.opts.MinimizeMacroCode = c.minimise;
    st.opts.MacroSymbolType = Byte(c.symbolType);
    uvo::test::Setup(st).project().UseLoadBitmap = c.loadBitmap;
    uvo::test::Setup(st).project().FixedScale = c.fixedScale;
    // Rows with variable scale also switch off shadows, shadow correction and the all-points
    // symbol option. This covers cb_list_full as well as the two rows with varscale in their
    // names, so their golden files depend on all four settings together.
    if (!c.fixedScale) {
        uvo::test::Setup(st).project().NoShadows = true;
        uvo::test::Setup(st).project().NoShadowCorrection = true;
        st.opts.MacroSymbolAllPoints = false;
    }
    const char* ext = c.kind == MacroKind::Api ? ".api" : c.kind == MacroKind::Asd ? ".scm" : ".obj";
    const QByteArray bytes = exportBytes(QStringLiteral("harbour") + QString::fromLatin1(ext), c.kind);
    EXPECT_TRUE(test::MatchesGolden(GoldenDir() + QString::fromLatin1(c.golden), bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Macro, GoldenTest,
    ::testing::Values(GoldenCase{"api_vj_min.txt", MacroKind::Api, true, true, 0, true, true},
                      GoldenCase{"api_list_min.txt", MacroKind::Api, false, true, 0, true, true},
                      GoldenCase{"api_vj_full.txt", MacroKind::Api, true, false, 0, false, true},
                      GoldenCase{"api_list_full.txt", MacroKind::Api, false, false, 0, false, true},
                      GoldenCase{"api_vj_min_scc.txt", MacroKind::Api, true, true, 1, true, true},
                      GoldenCase{"api_list_varscale.txt", MacroKind::Api, false, true, 1, false, false},
                      GoldenCase{"asd_vj_min.txt", MacroKind::Asd, true, true, 0, true, true},
                      GoldenCase{"asd_list_full.txt", MacroKind::Asd, false, false, 0, false, true},
                      GoldenCase{"asd_list_varscale.txt", MacroKind::Asd, false, true, 0, false, false},
                      GoldenCase{"cb_vj_min.txt", MacroKind::CityBuilder, true, true, 0, true, true},
                      GoldenCase{"cb_list_min.txt", MacroKind::CityBuilder, false, true, 0, false, true},
                      GoldenCase{"cb_list_full.txt", MacroKind::CityBuilder, false, false, 1, false, false}),
    [](const ::testing::TestParamInfo<GoldenCase>& i) {
        // GoogleTest allows no dot in a test name, so the name is cut at the first one:
        // "api_vj_min.txt" becomes "api_vj_min". Names must also be unique, so two rows may not
        // differ only in what follows the dot.
        std::string n = i.param.golden;
        return n.substr(0, n.find('.'));
    });

}  // namespace
}  // namespace uvo
