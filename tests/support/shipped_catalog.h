// A state with the catalogue of the program folder the build made (the
// shipped types and texts), reporting through `ui`.
#pragma once

#include "model/appstate.h"
#include "model/catalog_reader.h"

#include <gtest/gtest.h>

namespace uvo::test {

inline void UseShippedCatalog(AppState& st, UiServices& ui)
{
    st.AppPath = QStringLiteral(UVO_PROGRAM_DIR);
    st.ui = &ui;
    if (auto* recording = dynamic_cast<RecordingUi*>(&ui)) recording->watch(st.doc);
    ASSERT_TRUE(OpenCatalog(st));
    ObjFileRead(st);
    ASSERT_GT(st.cat.ObjTypeCount, 0);
}

}  // namespace uvo::test
