// One run of the application, as far as its passwords go, for keyring-test.sh:
//     credentials-probe DIR [TEXT | --remove]
// Stores or removes the password of that data folder, if asked to, and prints what it then reads.

#include <iostream>

#include "platform/storage/CredentialStorage.h"

int main(int argc, char** argv) {
    using namespace kordane;
    if (argc < 2) return 2;
    const Scope scope;
    const auto storage = openCredentialStorage(argv[1]);
    if (argc > 2 && argv[2] == std::string("--remove")) {
        storage->remove("qpass");
    } else if (argc > 2 && !storage->write("qpass", argv[2])) {
        return 1;
    }
    const auto [state, text] = storage->read("qpass");
    std::cout << (state == Secret::State::Found ? text : state == Secret::State::Absent ? "absent" : "unavailable");
}
