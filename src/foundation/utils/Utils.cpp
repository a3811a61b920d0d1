/*
 * Gathers small stateless helpers, where the date-time test for emptiness hands over to the date
 * test once the time is known to be midnight.
 */
#include "foundation/utils/Utils.h"

#include "foundation/utils/Rotinas.h"

#include <QDir>
#include <QFile>

bool TAppUtils::IsDebugging() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed().toLongLong() != 0;
    }
    return false;
}

QString TAppUtils::GetAppVersion() {
    return VersaoExecutavel(QString());
}

bool TDateUtils::IsEmpty(const QDateTime &Date) {
    if (!Date.isValid())
        return true;
    // A time on the zero date, such as 30/12/1899 08:00, counts as a value.
    if (Date.time() != QTime(0, 0))
        return false;
    return IsEmpty(Date.date());
}

bool TDateUtils::IsEmpty(const QDate &Date) {
    return !Date.isValid() || Date == QDate(1899, 12, 30) || Date == QDate(1, 1, 1);
}

void TStreamUtils::Clear(QBuffer &Stream) {
    // Clearing the bytes directly leaves the position of an open buffer where it was, so it is
    // rewound first.
    if (Stream.isOpen())
        Stream.seek(0);
    Stream.buffer().clear();
}

void TStreamUtils::Clear(QByteArray &Stream) {
    Stream.clear();
}

QString TDiretorioUtils::AddBarra(const QString &Dir, const QString &Barra) {
    const QString barra = Barra.isEmpty() ? QString(QDir::separator()) : Barra;
    QString d = Dir.trimmed();
    // "/tmp" gives "/tmp/" and "/tmp/" stays as it is; a blank folder gives the delimiter alone.
    if (!d.endsWith(barra))
        d += barra;
    return d;
}

void TArrayUtils::Join(QStringList &Values, const QStringList &JoinValues) {
    Values += JoinValues;
}
