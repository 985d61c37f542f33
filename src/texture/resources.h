// The pictures of the texture editor (texture_resources.qrc): the palette
// tiles, the "TRANSPARENT" icon, the flip and fine-tuning arrows and the drag
// cursors "dragcopy" and "dragno", which the palette dialog uses too.
#pragma once

#include <QCursor>
#include <QString>

namespace uvo {

// The resource path of a picture by its name (":/texture/NAME.png").
QString TextureResource(const QString& name);
// A drag cursor by its name, with the hot spot its picture gives.
QCursor DragCursor(const QString& name);

}  // namespace uvo
