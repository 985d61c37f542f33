// A test with a program state of its own whose settings live in a file of a
// temporary folder, and the catalogue types it needs named by their keys.
#pragma once

#include "model/appstate.h"
#include "doc_setup.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

namespace uvo::test {

class StateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        settings = std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("uvo.ini")));
        st.settings = settings.get();
    }

    QTemporaryDir tmp;
    std::unique_ptr<SettingsStore> settings;
    AppState st;
};

// A catalogue of bare types, type number k + 1 for keys[k], each showing its
// key as its name (plus the spare entry after the last).
inline void UseTypes(AppState& st, const QStringList& keys)
{
    st.cat.Catalog.assign(keys.size() + 1, CatalogEntry{});
    for (int i = 0; i < keys.size(); ++i) {
        st.cat.Catalog[i].TypeKey = keys[i];
        st.cat.Catalog[i].DisplayName = keys[i];
    }
    st.cat.ObjTypeCount = Int16(keys.size());
}

}  // namespace uvo::test
