/*
 * Guards the folders the databases are built into and records the schema version they came from.
 * PrepararPastaBancos empties a folder only if it has the marker and DaFerramenta recognises every
 * entry by name. It also removes the marker, so MarcarPastaBancos has to run after it; the build
 * command does that before creating any database, which lets a build cut short be cleaned by the
 * next one.
 */
#include "tools/dbtool/DemoPasta.h"

#include "foundation/db/DatabaseBuilder.h"
#include "platform/ArquivoInteiro.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

namespace {
const QString kMarca = QStringLiteral(".zuv_dbtool");

// Files a build of the tool leaves: its databases (finished, or cut short while filled) and its marker.
bool DaFerramenta(const QString &nome) {
    // Built once, on the first call. Names must match exactly, so a yearly database outside 2000
    // to 2100 counts as foreign.
    static const QSet<QString> nomes = [] {
        QSet<QString> s{kMarca};
        QStringList bancos;
        for (int ano = 2000; ano <= 2100; ++ano)
            bancos << TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, ano);
        for (TSuiteDatabase db : {TSuiteDatabase::PCASP, TSuiteDatabase::TabDef, TSuiteDatabase::Tasmor})
            bancos << TDatabaseBuilder::FileName(db);
        for (const QString &b : bancos)
            s << b << NomeEmConstrucao(b);
        return s;
    }();
    return nomes.contains(nome);
}
} // namespace

// For example, "a.fdb" becomes ".a.fdb.parcial".
QString NomeEmConstrucao(const QString &nome) {
    return u'.' + nome + QStringLiteral(".parcial");
}

QString VersaoEsquema(const QString &scriptDir) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QDir dir(scriptDir);
    // Sorted by name because the digest depends on the order in which files are fed to it.
    for (const QString &nome : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw EZuvError(QStringLiteral("Não foi possível ler o script %1").arg(f.fileName()));
        // The name is hashed too, so renaming a script changes the version.
        hash.addData(nome.toUtf8());
        hash.addData(f.readAll());
    }
    return QString::fromLatin1(hash.result().toHex());
}

void PrepararPastaBancos(const QString &folder) {
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            throw EZuvError(QStringLiteral("Não foi possível criar a pasta %1").arg(folder));
        return;
    }
    // Hidden entries are needed: the marker and the unfinished databases start with a dot.
    const QFileInfoList itens =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (itens.isEmpty())
        return;
    // Only a folder the tool made is emptied, and only of the tool's own files.
    const bool marcada = QFileInfo::exists(dir.filePath(kMarca));
    // All entries are checked before anything is deleted, so a refusal leaves the folder whole.
    for (const QFileInfo &i : itens)
        if (!marcada || !i.isFile() || !DaFerramenta(i.fileName()))
            throw EZuvError(
                QStringLiteral("A pasta %1 não está vazia e não foi criada pelo zuv_dbtool (%2); nada "
                               "foi apagado. Informe uma pasta vazia ou nova.")
                    .arg(QDir::toNativeSeparators(folder), i.fileName()));
    // The marker goes last: if a database cannot be deleted, the exception leaves the folder still
    // marked and a later run can retry.
    RemoverBancos(folder);
    QFile::remove(dir.filePath(kMarca));
}

void RemoverBancos(const QString &folder) {
    const QDir dir(folder);
    for (const QFileInfo &i : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (i.fileName() != kMarca && DaFerramenta(i.fileName()) && !QFile::remove(i.absoluteFilePath()))
            throw EZuvError(QStringLiteral("Não foi possível apagar %1").arg(i.absoluteFilePath()));
}

void MarcarPastaBancos(const QString &folder, const QString &versao) {
    // whole or not at all: a cut version would be taken for a folder the tool did not make
    const QString marca = QDir(folder).filePath(kMarca);
    if (!GravaArquivoInteiro(marca, versao.toLatin1() + '\n'))
        throw EZuvError(QStringLiteral("Não foi possível gravar %1").arg(marca));
}

QString VersaoDaPasta(const QString &folder) {
    QFile f(QDir(folder).filePath(kMarca));
    // A marker that cannot be opened reads the same as no marker.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).trimmed();
}
