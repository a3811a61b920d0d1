#include "tools/dbtool/DemoData.h"

#include <QDir>
#include <QFileInfo>

QStringList BuildDemoDatabases(const TDatabaseBuilder &builder, const QString &folder)
{
    QStringList files;
    const QString marker = QDir(folder).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    if (QFileInfo::exists(marker)) {
        for (const QString &f : QDir(folder).entryList({"*.FDB"}, QDir::Files))
            files << QDir(folder).filePath(f);
        return files;
    }
    return builder.BuildAll(folder, {2026, 2025});
}
