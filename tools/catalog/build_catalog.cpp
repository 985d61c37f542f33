// Builds the catalogue data file (20-byte records: an 8-character key and a
// 12-character value) from its readable source.
//
//   build_catalog <source.txt> <output.dat>
//
// Source lines (blank lines and text after '#' are ignored):
//   version <n>
//   object <typekey>
//     name|tip|icon|help|info <text>     the five records after "object"
//     values <default> ...               dimension defaults, in order
//     textures <n>                       number of sides
//     point <x> <y> <z>                  one corner; each coordinate is 0 or
//                                        [-]<dimension 1..12>*<percent>
//     poly <side> <code> <orient> <mode> <order> : <p> <p> ...
//   end                                  closes the type
//   eof                                  writes the final "EOF" record
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One polygon as read from a source line. The text fields go into their records unparsed, so
// Record's length limit is the one check they meet.
struct Poly {
    int side = 0;
    std::string code, orient;
    int mode = 1, order = 0;
    std::vector<int> pts;
};

// Collects one object between its "object" and "end" lines. It has to be complete before output
// starts, because the records give the number of points and polygons ahead of the points and
// polygons themselves.
struct Type {
    std::string key, name, tip, icon, help, info;
    std::vector<int> values;
    int textures = 0;
    std::vector<std::string> formulas;  // 3 per point
    std::vector<Poly> polys;
};

// The whole output is built in memory and written once the source has been read without error, so
// a bad source line leaves an existing output file untouched.
std::string out;
int line_no = 0;

// Ends the program with exit code 1. Callers rely on it not returning and go on without an else.
[[noreturn]] void Fail(const std::string& what)
{
    std::cerr << "build_catalog: line " << line_no << ": " << what << "\n";
    std::exit(1);
}

// Appends exactly 20 bytes, with no separator, so one record of another length would shift all
// that follow. "points" with "8" becomes "points", 2 spaces, "8" and 11 spaces. A long value is an
// error unless `cut` allows shortening it to 12.
void Record(const std::string& key, std::string value, bool cut = false)
{
    if (key.size() > 8) Fail("key too long: " + key);
    if (value.size() > 12) {
        if (!cut) Fail("value longer than 12 characters: " + value);
        value.resize(12);
    }
    std::string k = key, v = value;
    k.resize(8, ' ');
    v.resize(12, ' ');
    out += k;
    out += v;
}

std::string Formula(const std::string& tok)
{
    if (tok == "0") return "+ 00 000";
    std::string t = tok;
    char sign = '+';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        sign = t[0];
        t = t.substr(1);
    }
    const auto star = t.find('*');
    if (star == std::string::npos) Fail("formula without '*': " + tok);
    const int dim = std::atoi(t.substr(0, star).c_str());
    const int pct = std::atoi(t.substr(star + 1).c_str());
    if (dim < 1 || dim > 12 || pct < 0 || pct > 999) Fail("bad formula: " + tok);
    const auto zeros = [](int n, size_t width) {
        std::string s = std::to_string(n);
        return std::string(width - std::min(width, s.size()), '0') + s;
    };
    return std::string{sign, ' '} + zeros(dim - 1, 2) + ' ' + zeros(pct, 3);
}

// Writes the records of one type in a fixed order, each list preceded by its count. Name and
// tooltip may be cut to 12 characters; any other value that is too long stops the program.
void Emit(const Type& t)
{
    Record("object", t.key);
    Record("name", t.name, true);
    Record("tooltip", t.tip, true);
    Record("icon", t.icon);
    Record("help", t.help);
    Record("info", t.info);
    Record("values", std::to_string(t.values.size()));
    for (size_t k = 0; k < t.values.size(); ++k) {
        Record("label", "value " + std::to_string(k + 1));
        Record("default", std::to_string(t.values[k]));
    }
    Record("textures", std::to_string(t.textures));
    // The division is exact because main accepts only points with three coordinates.
    Record("points", std::to_string(t.formulas.size() / 3));
    static const char* axes[3] = {"x", "y", "z"};
    for (size_t i = 0; i < t.formulas.size(); ++i) Record(axes[i % 3], t.formulas[i]);
    Record("polygon", std::to_string(t.polys.size()));
    for (const Poly& p : t.polys) {
        Record("texture", std::to_string(p.side));
        Record("corners", p.code);
        Record("orient", p.orient);
        Record("count", std::to_string(p.pts.size()));
        for (int v : p.pts) Record("pt", std::to_string(v));
        Record("display", std::to_string(p.mode));
        Record("order", std::to_string(p.order));
    }
    Record("end", "polyend");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: build_catalog <source.txt> <output.dat>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) Fail(std::string("cannot read ") + argv[1]);
    std::string line;
    Type cur;
    bool inType = false;
    while (std::getline(in, line)) {
        ++line_no;
        // The comment is cut before the words are split, so no text value can contain '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        std::string rest;
        std::getline(ls, rest);
        const auto first = rest.find_first_not_of(" \t");
        rest = first == std::string::npos ? std::string() : rest.substr(first);
        // Removing '\r' as well lets a source with Windows line ends give the same records.
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
            rest.pop_back();

        if (word == "version") {
            // Written at once, while a type waits for its "end"; the version therefore lands in
            // the output where it stands in the source.
            Record("version", rest);
        } else if (word == "object") {
            if (inType) Fail("object inside object");
            // Starts from an empty type, so no values, points or polygons of the previous object
            // carry over.
            cur = Type{};
            cur.key = rest;
            inType = true;
        } else if (word == "end") {
            if (!inType) Fail("end without object");
            Emit(cur);
            inType = false;
        } else if (word == "eof") {
            Record("end", "EOF");
        } else if (!inType) {
            // The words tested below this branch fill `cur` and need an open object.
            Fail("unexpected: " + word);
        } else if (word == "name") cur.name = rest;
        else if (word == "tip") cur.tip = rest;
        else if (word == "icon") cur.icon = rest;
        else if (word == "help") cur.help = rest;
        else if (word == "info") cur.info = rest;
        else if (word == "textures") cur.textures = std::atoi(rest.c_str());
        else if (word == "values") {
            std::istringstream vs(rest);
            int v;
            while (vs >> v) cur.values.push_back(v);
        } else if (word == "point") {
            std::istringstream ps(rest);
            std::string a;
            int n = 0;
            while (ps >> a) { cur.formulas.push_back(Formula(a)); ++n; }
            if (n != 3) Fail("a point needs three coordinates");
        } else if (word == "poly") {
            Poly p;
            std::istringstream ps(rest);
            std::string colon;
            // The colon is read as a word of its own, so it needs a space on both sides.
            if (!(ps >> p.side >> p.code >> p.orient >> p.mode >> p.order >> colon) || colon != ":")
                Fail("poly <side> <code> <orient> <mode> <order> : <points>");
            int v;
            while (ps >> v) p.pts.push_back(v);
            cur.polys.push_back(p);
        } else {
            Fail("unknown word: " + word);
        }
    }
    if (inType) Fail("missing end");
    // Binary mode keeps the bytes as built, without line-end translation on Windows.
    std::ofstream o(argv[2], std::ios::binary);
    o.write(out.data(), std::streamsize(out.size()));
    if (!o) Fail(std::string("cannot write ") + argv[2]);
    return 0;
}
