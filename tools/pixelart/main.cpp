// tool_pixelart: turns text pixel maps (assets/art/**/*.px) into the PNG
// sprites the game loads. Usage:
//   tool_pixelart --palettes DIR --out DIR [--group NAME] [--stamp FILE] [--prune] FILE.px...
//   tool_pixelart --palettes DIR --sheet OUT.png [--zoom N] FILE.px...
// Each frame becomes <out>/<group>/<frame>.png (group: the source's folder
// name unless given); frames named "_..." are parts for building others and
// are not written. With --prune, pictures left in the groups' folders by
// frames that no longer exist are removed, so a renamed sprite cannot keep
// loading from a stale file. A fault names the file and line and exits with 1.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Art.h"
#include "Output.h"
#include "Sheet.h"

namespace {

int Usage(const std::string& why) {
    std::cerr << "tool_pixelart: " << why << "\n"
              << "usage: tool_pixelart --palettes DIR --out DIR [--group NAME] [--stamp FILE] [--prune] "
                 "FILE.px...\n"
              << "       tool_pixelart --palettes DIR --sheet OUT.png [--zoom N] FILE.px...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string palettes, out, group, stamp, sheet, zoomText = "6";
    bool prune = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--palettes") {
            if (!value(palettes)) return Usage("--palettes needs a folder");
        } else if (arg == "--out") {
            if (!value(out)) return Usage("--out needs a folder");
        } else if (arg == "--group") {
            if (!value(group)) return Usage("--group needs a name");
        } else if (arg == "--stamp") {
            if (!value(stamp)) return Usage("--stamp needs a file");
        } else if (arg == "--prune") {
            prune = true;
        } else if (arg == "--sheet") {
            if (!value(sheet)) return Usage("--sheet needs a file");
        } else if (arg == "--zoom") {
            if (!value(zoomText)) return Usage("--zoom needs a number");
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (out.empty() == sheet.empty()) return Usage("give either --out or --sheet");
    const int zoom = std::atoi(zoomText.c_str());
    if (zoom < 1 || zoom > 32) return Usage("--zoom must be between 1 and 32");
    if (files.empty()) return Usage("no art files");

    auto source = pixelart::PaletteFolder(palettes);
    std::set<std::string> written, groups;
    std::vector<pixelart::Frame> all;
    int failures = 0;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << file << ": cannot open\n";
            ++failures;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const std::string g =
            group.empty() ? std::filesystem::path(file).parent_path().filename().string() : group;
        groups.insert(g);
        try {
            auto frames = pixelart::ParseArt(text.str(), file, source);
            if (!sheet.empty()) {
                for (auto& frame : frames)
                    if (frame.name[0] != '_') all.push_back(std::move(frame));
                continue;
            }
            for (const auto& frame : frames) {
                if (frame.name[0] == '_') continue;  // a part used only to build other frames
                const std::string base = out + "/" + g + "/" + frame.name;
                if (!written.insert(base).second) {
                    std::cerr << file << ":" << frame.line << ": sprite \"" << g << "/" << frame.name
                              << "\" is already made by another file\n";
                    ++failures;
                    continue;
                }
                std::string why = pixelart::WritePng(frame.image, base + ".png");
                if (why.empty()) why = pixelart::WriteSidecar(frame, base);
                if (!why.empty()) {
                    std::cerr << file << ": " << why << "\n";
                    ++failures;
                }
            }
        } catch (const pixelart::ParseError& e) {
            std::cerr << e.what() << "\n";
            ++failures;
        }
    }
    if (failures) return 1;
    if (!sheet.empty()) {
        std::vector<const pixelart::Frame*> shown;
        for (const auto& f : all) shown.push_back(&f);
        const std::string why = pixelart::WritePng(pixelart::ContactSheet(shown, zoom, 1600), sheet);
        if (!why.empty()) {
            std::cerr << why << "\n";
            return 1;
        }
        return 0;
    }
    if (prune) {
        for (const std::string& g : groups) {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(out + "/" + g, ec)) {
                const auto& path = entry.path();
                if (path.extension() != ".png" && path.extension() != ".json") continue;
                if (written.count(out + "/" + g + "/" + path.stem().string())) continue;
                std::filesystem::remove(path, ec);
            }
        }
    }
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "ok\n";
    return 0;
}
