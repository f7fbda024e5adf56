// Writes contact sheets of the game's art, and prints the names of the files.

#include "FilmStrips.h"
#include "SpriteSheets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StartError.h"
#include "engine/host/Frame.h"

#include <cstdio>

namespace
{
void WriteSheets(const std::string& folder, const std::string& filter)
{
    if (!Files::MakeFolder(folder))
        throw StartError("Cannot make the folder " + folder);
    // The sum makes all three writers run, whatever the others found. Only when none had a match
    // is the filter reported as wrong.
    if (WriteSpriteSheets(folder, filter) + WriteRigStrips(folder, filter) + WriteParticleStrips(folder, filter) == 0)
        throw StartError("Nothing has \"" + filter + "\" in its name");
}
} // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only if it exists. A leading dash brings up
    // the usage instead of making a folder called "--help".
    if (argc < 2 || argc > 3 || argv[1][0] == '-')
    {
        std::fputs("usage: moonsum-sheets FOLDER [PART-OF-A-NAME]\n", stderr);
        return EXIT_FAILURE;
    }

    std::vector<std::string> errors;
    try
    {
        WriteSheets(argv[1], argc > 2 ? argv[2] : "");
        // Errors in the content do not stop the sheets from being written, but they still make the
        // program fail at the end.
        errors = Log::TakeContentErrors();
    }
    catch (const StartError& error)
    {
        errors = {error.what()};
    }
    // Reached after success and after a StartError alike, once the sheets are out of scope.
    ShutDown();

    for (const std::string& error : errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
