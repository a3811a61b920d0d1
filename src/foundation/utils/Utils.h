#pragma once
// Small helper classes of class methods: application, dates, streams, folders, arrays.
#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class TAppUtils {
public:
    TAppUtils() = delete;
    // True when a debugger (any tracer) is attached to this process.
    static bool IsDebugging();
    // The program version from the build, four numbers joined by ".".
    static QString GetAppVersion();
};

class TDateUtils {
public:
    TDateUtils() = delete;
    // The old zero date (30/12/1899 00:00), 01/01/0001 00:00, or no value at all.
    static bool IsEmpty(const QDateTime &Date);
    static bool IsEmpty(const QDate &Date);
};

class TStreamUtils {
public:
    TStreamUtils() = delete;
    // Size and position back to 0.
    static void Clear(QBuffer &Stream);
    static void Clear(QByteArray &Stream);
};

class TDiretorioUtils {
public:
    TDiretorioUtils() = delete;
    // The trimmed folder ending in Barra (the system delimiter '/' when Barra is empty).
    static QString AddBarra(const QString &Dir, const QString &Barra = QString());
};

class TArrayUtils {
public:
    TArrayUtils() = delete;
    // Appends every element of JoinValues to Values.
    static void Join(QStringList &Values, const QStringList &JoinValues);
};
