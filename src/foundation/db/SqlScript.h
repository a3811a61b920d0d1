#pragma once
// Runs SQL scripts as isql would: statements end at the current terminator (";" unless changed by
// "SET TERM"), comments and string literals are respected, "COMMIT" and "SET ..." lines are handled here.
#include <QString>
#include <QStringList>

class TFDConnection;

class TSqlScript {
public:
    // Splits the text into statements (terminators removed); SET TERM lines are consumed.
    static QStringList Split(const QString &script);
    // Runs every statement; a failing statement raises EDbError naming the script and statement number.
    static void Run(TFDConnection &conn, const QString &script, const QString &scriptName = {});
    static void RunFile(TFDConnection &conn, const QString &path);
};
