#include <platform/app.h>

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    std::string error;
    platform::AppConfig config = platform::parseAppOptions(argc, argv, rest, error);
    if (!error.empty()) {
        std::cerr << "quorvane: " << error << "\n";
        return 2;
    }
    platform::App app(config);
    return app.run();
}
