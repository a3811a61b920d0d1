#pragma once
// For the scope of a test, the process's local time zone (TZ) set to another zone, as a desk in that
// zone runs the program; the zone before is put back at the end. "America/Sao_Paulo" kept summer time
// until 2019: its clock went from 03/11/2018 23:59:59 to 04/11/2018 01:00, so the wall times of the first
// hour of 04/11/2018, its midnight among them, never happened there.
#include <QByteArray>
#include <cstdlib>
#include <ctime>

class TFusoHorario {
public:
    explicit TFusoHorario(const char *zona) {
        if (const char *v = std::getenv("TZ")) {
            m_tinha = true;
            m_anterior = QByteArray(v);
        }
        setenv("TZ", zona, 1);
        tzset();
    }
    ~TFusoHorario() {
        if (m_tinha)
            setenv("TZ", m_anterior.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TFusoHorario(const TFusoHorario &) = delete;
    TFusoHorario &operator=(const TFusoHorario &) = delete;

private:
    bool m_tinha = false;
    QByteArray m_anterior;
};
