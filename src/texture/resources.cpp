/*
 * Turns a picture's bare name into its path among the compiled-in resources, which are registered
 * once on first use, and loads drag cursors through the same path.
 */
#include "resources.h"

#include "widgets/draglayer.h"

#include <QWidget>

// Q_INIT_RESOURCE must be called outside a namespace.
static void InitTextureResources() { Q_INIT_RESOURCE(texture_resources); }

namespace uvo {

QString TextureResource(const QString& name)
{
    static const bool initialised = (InitTextureResources(), true);
    (void)initialised;
    return QStringLiteral(":/texture/") + name + QStringLiteral(".png");
}

QCursor DragCursor(const QString& name) { return CursorFromPicture(TextureResource(name)); }

}  // namespace uvo
