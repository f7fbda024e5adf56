#include "engine/storage/StoreFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Saturate.h"
#include "engine/core/StartError.h"
#include "engine/core/Strings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace
{
constexpr int LoadPatienceMilliseconds = 500;
constexpr const char* JournalSuffix = "-wal";

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

struct SqlFailure
{
    int m_Code;
    std::string m_Message;

    // Our statements are fixed, so an error in one means that the table is not ours.
    bool IsDamage() const { return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR; }
};

void Check(sqlite3* database, int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw SqlFailure{code, sqlite3_errmsg(database)};
}

void Execute(sqlite3* database, const char* sql)
{
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Connection Connect(const std::string& path, std::string_view query)
{
    const std::string address = Format("file:{0}?{1}", Strings::PercentEncode(path), query);
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(address.c_str(), &database,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(database, sqlite3_close);
    Check(database, code);
    return connection;
}

class Statement
{
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database)
    {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_Statement); }

    // True while there is a row to read.
    bool Step()
    {
        const int code = sqlite3_step(m_Statement);
        Check(m_Database, code);
        return code == SQLITE_ROW;
    }

    template <class... Values>
    void Run(const Values&... values)
    {
        int index = 0;
        (Check(m_Database, Bind(++index, values)), ...);
        Step();
        sqlite3_reset(m_Statement);
    }

    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Statement, column)) : std::string();
    }

    std::optional<StoredValue> Value(int column) const
    {
        switch (sqlite3_column_type(m_Statement, column))
        {
        case SQLITE_INTEGER: return SaturatingCast<int>(sqlite3_column_int64(m_Statement, column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_Statement, column));
        case SQLITE_TEXT: return Text(column);
        default: return std::nullopt;
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(m_Statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(m_Statement, index, value); }
    int Bind(int index, const std::string& value)
    {
        return sqlite3_bind_text64(m_Statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const StoredValue& value)
    {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

constexpr const char* PutSql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)";

// The journal is not folded into the file here, so a damaged one stays exactly as it was found.
StoredValues ReadValues(const std::string& path)
{
    // SQLite cannot read a journalled file in a read-only folder, unless it is promised that there is no journal.
    const bool isFrozen = access(Paths::Parent(path).c_str(), W_OK) != 0 || access(path.c_str(), W_OK) != 0;
    const bool isWhole = !Files::Exists(path + JournalSuffix) && !Files::Exists(path + "-journal");
    const Connection connection = Connect(path, isFrozen && isWhole ? "mode=ro&immutable=1" : "mode=rw");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(connection.get(), LoadPatienceMilliseconds);

    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok")
        throw SqlFailure{SQLITE_CORRUPT, check.Text(0)};

    StoredValues values;
    // A game that was killed before its first save leaves a file without the table.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step())
        return values;
    for (Statement rows(connection.get(), "SELECT key, value FROM prefs"); rows.Step();)
    {
        if (std::optional<StoredValue> value = rows.Value(1))
            values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

Connection ConnectToWrite(const std::string& path)
{
    Connection connection = Connect(path, "mode=rwc");
    // Going on would leave a read-only journal, which would block saving even after the file's rights are mended.
    if (sqlite3_db_readonly(connection.get(), "main"))
        throw SqlFailure{SQLITE_READONLY, "the file is read-only"};
    // A commit then waits for no disk, yet neither a kill nor a power cut can leave half of one.
    Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(connection.get(), "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return connection;
}
} // namespace

// The folder itself is locked: that needs no right to write, and the lock ends with the process.
StoreFile::FolderLock::FolderLock(const std::string& folder)
    : m_Descriptor(Files::MakeFolder(folder) ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1)
{
    if (m_Descriptor < 0)
        throw StartError("Cannot open the data folder " + folder);
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(m_Descriptor);
        throw StartError("Moonsum is already running with the data folder " + folder);
    }
}

StoreFile::FolderLock::~FolderLock()
{
    close(m_Descriptor);
}

StoreFile::StoreFile(const std::string& folder)
    : m_Lock(folder), m_Path(Paths::Join(folder, "prefs.db")), m_Writer(nullptr, sqlite3_close)
{
    // Reaching a limit on file sizes is a failed save like any other, and must not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

StoreFile::Contents StoreFile::Load()
{
    if (!Files::Exists(m_Path))
        return {};
    try
    {
        return {ReadValues(m_Path)};
    }
    catch (const SqlFailure& failure)
    {
        if (!failure.IsDamage())
            throw StartError(Format("Cannot read the saved game {0}: {1}", m_Path, failure.m_Message));
        MoveAside(failure.m_Message);
        return {.m_WasDamaged = true};
    }
}

void StoreFile::MoveAside(const std::string& reason) const
{
    std::string aside = m_Path + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number)
        aside = Format("{0}.damaged-{1}", m_Path, number);
    if (!Files::Move(m_Path, aside))
        throw StartError(Format("The saved game {0} is damaged ({1}) and cannot be moved aside", m_Path, reason));
    Files::Move(m_Path + JournalSuffix, aside + JournalSuffix);
    Files::Remove(m_Path + "-shm");
    Log::Error(Format("The saved game is damaged ({0}); it is kept as {1}", reason, aside));
}

template <class Writes>
bool StoreFile::Transact(Writes writes)
{
    try
    {
        if (!m_Writer)
            m_Writer = ConnectToWrite(m_Path);
        Execute(m_Writer.get(), "BEGIN IMMEDIATE");
        writes(m_Writer.get());
        Execute(m_Writer.get(), "COMMIT");
        return true;
    }
    catch (const SqlFailure& failure)
    {
        m_Error = Format("{0}: {1}", m_Path, failure.m_Message);
        // Closing rolls back, and the next attempt sees the file's rights afresh.
        m_Writer.reset();
        return false;
    }
}

bool StoreFile::SaveChanges(const StoredValues& values, const StoredKeys& changed)
{
    return Transact([&](sqlite3* database) {
        Statement put(database, PutSql);
        Statement erase(database, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed)
        {
            if (const auto found = values.find(key); found != values.end())
                put.Run(key, found->second);
            else
                erase.Run(key);
        }
    });
}

bool StoreFile::SaveAll(const StoredValues& values)
{
    return Transact([&](sqlite3* database) {
        Execute(database, "DELETE FROM prefs");
        Statement put(database, PutSql);
        for (const auto& [key, value] : values)
            put.Run(key, value);
    });
}
