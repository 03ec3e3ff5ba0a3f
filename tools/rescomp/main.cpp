// rescomp SCRIPT -o OUTPUT.cpp [--depfile FILE]: compiles a resource script into the C++ source of the
// program's resource table. Errors go to stderr as "file:line: error: message" and fail the run; the
// depfile lists the files the script included and the pictures it read, for the build's dependencies.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/rescomp/script_compiler.h"
#include "tools/rescomp/table_writer.h"

namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Writes beside the target and renames, so that a failed run never leaves half a file behind.
bool writeWholeFile(const std::string& path, const std::string& content) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << content) || !out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string escapedForMake(const std::string& path) {
    std::string escaped;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

int usage() {
    std::cerr << "usage: rescomp SCRIPT -o OUTPUT.cpp [--depfile FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string script, output, depfile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "-o" || arg == "--depfile") && i + 1 < argc)
            (arg == "-o" ? output : depfile) = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && script.empty())
            script = arg;
        else
            return usage();
    }
    if (script.empty() || output.empty()) return usage();

    std::optional<std::string> source = readWholeFile(script);
    if (!source) {
        std::cerr << script << ": error: cannot read the script\n";
        return 1;
    }
    rescomp::Diagnostics diagnostics;
    rescomp::CompiledScript compiled = rescomp::compileScript(*source, script, readWholeFile, diagnostics);
    if (diagnostics.failed()) {
        std::cerr << diagnostics.format();
        return 1;
    }
    std::string name = script.substr(script.rfind('/') + 1);
    if (!writeWholeFile(output, rescomp::writeResourceTable(compiled.resources, name))) {
        std::cerr << output << ": error: cannot write the resource table\n";
        return 1;
    }
    if (!depfile.empty()) {
        std::string rule = escapedForMake(output) + ":";
        for (const std::string& path : compiled.filesRead)
            rule += " " + escapedForMake(path);
        if (!writeWholeFile(depfile, rule + "\n")) {
            std::cerr << depfile << ": error: cannot write the dependency file\n";
            return 1;
        }
    }
    return 0;
}
