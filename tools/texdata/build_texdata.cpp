// Builds the binary data files of the texture editor and the colour palette
// from their readable sources.
//
//   build_texdata header <header_palette.txt> <header.dat>
//       the 1078-byte header of an 8-bit 256 x 256 bitmap whose rows follow
//       top row first: the 14-byte file header, the 40-byte information
//       header and the 256 colours of the source (index red green blue)
//   build_texdata palette <uvopal.txt> <uvopal.dat>
//       the palette file: the 16-bit count 64, then per cell red, green,
//       blue and 0 (source lines: red green blue [name])
//
// Blank lines and lines starting with '#' are ignored; all numbers in the
// files are little-endian.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string g_source;
int g_line = 0;

[[noreturn]] void Fail(const std::string& what)
{
    std::cerr << "build_texdata: " << g_source << ":" << g_line << ": " << what << "\n";
    std::exit(1);
}

// The number lines of a source: each holds `fields` numbers 0..255 first.
std::vector<std::vector<int>> ReadNumbers(const std::string& path, int fields)
{
    g_source = path;
    std::ifstream in(path);
    if (!in) Fail("cannot open");
    std::vector<std::vector<int>> rows;
    std::string line;
    g_line = 0;
    while (std::getline(in, line)) {
        ++g_line;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream s(line);
        std::vector<int> row;
        for (int i = 0; i < fields; ++i) {
            int v = -1;
            if (!(s >> v) || v < 0 || v > 255) Fail("expected " + std::to_string(fields) + " numbers 0..255");
            row.push_back(v);
        }
        rows.push_back(row);
    }
    g_line = 0;
    return rows;
}

void Put16(std::string& out, int v)
{
    out += char(v & 255);
    out += char((v >> 8) & 255);
}

void Put32(std::string& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += char((u >> (8 * i)) & 255);
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    if (!f) {
        std::cerr << "build_texdata: cannot write " << path << "\n";
        std::exit(1);
    }
}

std::string Header(const std::vector<std::vector<int>>& colours)
{
    if (colours.size() != 256) Fail("256 colours expected, found " + std::to_string(colours.size()));
    for (int i = 0; i < 256; ++i)
        if (colours[i][0] != i) Fail("colour " + std::to_string(i) + " is out of order");
    constexpr int kWidth = 256, kHeight = 256;
    constexpr int kOffset = 14 + 40 + 4 * 256;  // 1078
    std::string out;
    out += "BM";
    Put32(out, kOffset + kWidth * kHeight);  // file size with the pixel data
    Put32(out, 0);                           // reserved
    Put32(out, kOffset);                     // the pixels follow the header at once
    Put32(out, 40);
    Put32(out, kWidth);
    Put32(out, -kHeight);                    // negative: the top row comes first
    Put16(out, 1);                           // planes
    Put16(out, 8);                           // bits per pixel
    Put32(out, 0);                           // no compression
    Put32(out, kWidth * kHeight);            // image size
    Put32(out, 2835);                        // 72 dots per inch
    Put32(out, 2835);
    Put32(out, 256);                         // colours used
    Put32(out, 0);                           // all of them important
    for (const auto& c : colours) {
        out += char(c[3]);  // blue, green, red, 0
        out += char(c[2]);
        out += char(c[1]);
        out += char(0);
    }
    if (out.size() != kOffset) Fail("header size");
    return out;
}

std::string Palette(const std::vector<std::vector<int>>& cells)
{
    if (cells.size() != 64) Fail("64 cells expected, found " + std::to_string(cells.size()));
    std::string out;
    Put16(out, 64);
    for (const auto& c : cells) {
        out += char(c[0]);
        out += char(c[1]);
        out += char(c[2]);
        out += char(0);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: build_texdata header|palette <source.txt> <output.dat>\n";
        return 2;
    }
    const std::string kind = argv[1];
    if (kind == "header")
        Write(argv[3], Header(ReadNumbers(argv[2], 4)));
    else if (kind == "palette")
        Write(argv[3], Palette(ReadNumbers(argv[2], 3)));
    else {
        std::cerr << "build_texdata: unknown kind " << kind << "\n";
        return 2;
    }
    return 0;
}
