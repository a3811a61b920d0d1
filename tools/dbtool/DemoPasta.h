#pragma once
// The folders zuv_dbtool builds into: a marker file says the tool made the folder (so it may empty it
// again) and holds the version of the schema the databases were built from.
#include "platform/Errors.h"

#include <QString>

// Version of the schema scripts of `scriptDir` (a digest of every db/*.sql file).
QString VersaoEsquema(const QString &scriptDir);

// Prepares `folder` for a fresh build: creates it, or empties it when the tool made it. A folder with
// anything else in it is refused with a message naming it, and nothing in it is touched.
void PrepararPastaBancos(const QString &folder);

// Removes the tool's databases from `folder`, leaving every other file.
void RemoverBancos(const QString &folder);

// Marks `folder` as made by the tool, for the schema version given.
void MarcarPastaBancos(const QString &folder, const QString &versao);

// The name a database of the tool has while it is filled (hidden, beside the finished ones): only a
// database filled whole takes its own name, so a build cut short is never taken for a finished one.
QString NomeEmConstrucao(const QString &nome);

// Schema version the tool noted in `folder`; empty when there is none.
QString VersaoDaPasta(const QString &folder);
