#include "views.h"

namespace uvo {

QPointF WorldToView(const ViewState& vw, int view, double x, double y, double z) { return {}; }
bool TopViewToWorld(const ViewState& vw, double px, double py, Int16& x, Int16& y) { return false; }
bool ViewToWorld(const ViewState& vw, int view, double px, double py, double depth, double& a,
                 double& b) { return false; }
void DrawViews(AppState& st, ViewCanvas& canvas) {}
void DrawGrid(AppState& st, ViewCanvas& canvas, int view) {}
bool CenterViewValues(const AppState& st, int obj, int view, QSize viewSize,
                      const ScrollBarValues& h, const ScrollBarValues& v, int& newH, int& newV)
{
    return false;
}
void CenterViewOnObject(AppState& st, int obj, int view, QSize viewSize,
                        const ScrollBarValues& h, const ScrollBarValues& v,
                        const std::function<void(int bar, int value)>& setBar) {}

}  // namespace uvo
