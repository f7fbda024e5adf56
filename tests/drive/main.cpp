/*
 * Sets up a driver from the command line, runs one script from a file or standard input, and
 * quits. If Configure returns false, the program ends with code 0 before a script is asked for.
 */
#include "drive/Driver.h"

#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    try
    {
        // Flushed line by line, so that a reader at the other end of a pipe is not kept waiting.
        Driver driver([](const std::string& line) { std::cout << line << '\n' << std::flush; });
        std::string script;
        if (!driver.Configure({argv + 1, argv + argc}, &script))
            return 0;

        if (script.empty())
            throw DriveError("name a script, or - for standard input (see --help)");
        if (script == "-")
            driver.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "(input)");
        else
            driver.RunFile(script);
        driver.Quit();
        return 0;
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << "moonsum-drive: " << error.what() << '\n';
        return 1;
    }
}
