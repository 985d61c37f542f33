/*
 * Gives the index failure and messages about it the same wording.
 */
#include "failure.h"

namespace uvo {

QString SubscriptText() { return QStringLiteral("Subscript out of range"); }

void FailSubscript() { throw RuntimeFailure(SubscriptText()); }

}  // namespace uvo
