#pragma once
// The one reader of SQL text that knows where literals and comments are: the parameter rewriting,
// the script splitter and the table look-up of a statement all walk the text through it.
#include <QString>

#include <functional>

enum class TSqlRun {
    Code,    // statement text
    Quoted,  // a string literal '...' or a quoted name "...", doubled quotes included
    Comment, // "-- ..." up to and including the line break, or "/* ... */"
};

// Calls `run` for each stretch of the text in order, with its kind and its [from, to) range; the
// stretches cover the whole text. An unterminated literal or comment runs to the end.
void ScanSql(const QString &sql, const std::function<void(TSqlRun kind, qsizetype from, qsizetype to)> &run);

// The text with every literal and comment replaced by one blank: what is left is statement text only.
QString SqlCodeOnly(const QString &sql);

// A SQL expression: the text column (or expression) `coluna` read as the whole number it holds, blanks
// around it aside (a BIGINT); null when it is null, blank, holds anything but digits or more than 18 of them,
// so that comparing a stored text with a number never stops a statement with a conversion error.
QString SqlInteiroDoTexto(const QString &coluna);

// The statement is an EXECUTE PROCEDURE, whose outputs (if any) come back as one row.
bool IsExecuteProcedure(const QString &sql);

// The statement changes the database's definitions (CREATE, ALTER, DROP, ...): statements compiled
// before it may stand on definitions it changes.
bool ChangesMetadata(const QString &sql);
