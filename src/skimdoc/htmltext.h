// The two text routines of the help finder: the title of a page and its
// visible text without tags. Both take the raw page text.
#pragma once

#include <QString>

namespace uvo::skimdoc {

// How many tags VernichteHTMLTags removes at most; later tags stay.
inline constexpr int kMaxTagsRemoved = 3000;

// The text between "<title>" (lower case only) and the next "</title>";
// without "</title>" the text after "<title>" up to the end of its line.
// "?" when the page has no "<title>", "" for an empty page. Entities and
// tags inside the title stay as written.
QString GetHTMLTitle(const QString& text);

// The text with every span from a "<" to the next ">" removed, at most
// kMaxTagsRemoved of them. A "<" with no ">" after it drops the rest of the
// text. "" for an empty text.
QString VernichteHTMLTags(const QString& text);

}  // namespace uvo::skimdoc
