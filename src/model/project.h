// The project header: everything of a project besides its objects.
#pragma once

#include "records.h"

#include <QDate>
#include <QString>

namespace uvo {

struct RGBBytes {
    Byte Red = 0, Green = 0, Blue = 0, Extra = 0;
    bool operator==(const RGBBytes&) const = default;
};

struct ProjectHeader {
    double Zoom = 1.5;                 // the zoom saved with the project
    QString MacroDescription;
    QDate CreationDate;
    QString ProjectName;
    QString DesignerName;
    // Background picture
    QString BgFile;                    // full path, "" none
    Int16 BgX = 0, BgY = 0;
    Int16 BgWidth = 0;
    bool BgVisible = false;
    Int16 BgViewIndex = 2;             // 0 south, 1 east, 2 top
    // Scale
    bool FixedScale = true;
    Int16 ScaleExponent = 14;
    float MetresPerUnit = 0.25f;       // 2^n / 65536 in fixed-scale mode
    float DefScale = 1.0f;
    // Options
    bool NoShadows = false;
    bool UseLoadBitmap = false;
    bool NoShadowCorrection = false;
    bool NoVectorJump = false;
    QString ScmType = QStringLiteral("UVO");
    RGBBytes CityBuilderColor;
    bool operator==(const ProjectHeader&) const = default;
};

}  // namespace uvo
