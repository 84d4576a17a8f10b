// A translator for the benchmarks of the communication run: installed as
// "Trenvik" and "esp" in a translator folder, it answers every run with the
// files laid out beforehand in bench-answers/<command>/ of its current
// folder (the run's log, status and response files), copied into place. A
// command with no such folder gets status "0" and an empty log. So a
// benchmark can hand the program a communication log of any size without
// queueing that many messages first.
//
// It uses the C++ library alone and is linked statically: the communication
// run starts the translator once for the connection and twice for every
// partner, and what the benchmark times is the program's part of the run and
// the starts themselves, not a library's loading inside a stand-in.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    // The command (script or command file) is the first argument: its name
    // up to the first dot, in capitals.
    std::string command = "NONE";
    if (argc > 1) {
        command = fs::path(argv[1]).filename().string();
        command = command.substr(0, command.find('.'));
        for (char& c : command)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    std::error_code ec;
    const fs::path answers = fs::path("bench-answers") / command;
    if (!fs::is_directory(answers, ec)) {
        std::ofstream(command + ".LOG", std::ios::binary);
        std::ofstream(command + ".STA", std::ios::binary) << "0\r\n";
        return 0;
    }
    for (const fs::directory_entry& e : fs::directory_iterator(answers, ec)) {
        if (!e.is_regular_file(ec))
            continue;
        const fs::path target = e.path().filename();
        fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing, ec);
        if (ec)
            return 1;
    }
    return ec ? 1 : 0;
}
