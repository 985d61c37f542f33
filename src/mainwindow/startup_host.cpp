#include "startup_host.h"

#include "editor.h"

#include <QApplication>

namespace uvo {

int RunEditor(QApplication& app)
{
    static SettingsStore settings;
    static AppState st;
    st.settings = &settings;
    st.AppPath = QCoreApplication::applicationDirPath();
    Editor ed(st);
    st.ui = &ed;
    ed.show();
    return app.exec();
}

}  // namespace uvo
