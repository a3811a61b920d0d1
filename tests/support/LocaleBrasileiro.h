#pragma once
// For the scope of a test, the C library's locale of a desk set to Brazilian Portuguese (pt_BR.UTF-8:
// decimal comma, thousands point), as the program takes it from LANG/LC_ALL when it starts (the Qt
// application applies the environment's locale). The tests run under the C locale, where a conversion
// that wrongly depends on the locale (strtod, printf's %f, std::stod) still looks right.
//
// When the machine has no such locale, it is compiled once into the build folder ("locales", read
// through LOCPATH while the scope lasts) from the locale sources of the system, with localedef; the
// machine's own settings are left alone. Without those sources the scope is not active and says why.
//
//   TLocaleBrasileiro pt;
//   if (!pt.Ativo()) GTEST_SKIP() << pt.Motivo().toStdString();
#include <QByteArray>
#include <QString>

class TLocaleBrasileiro {
public:
    TLocaleBrasileiro();
    ~TLocaleBrasileiro();
    TLocaleBrasileiro(const TLocaleBrasileiro &) = delete;
    TLocaleBrasileiro &operator=(const TLocaleBrasileiro &) = delete;

    bool Ativo() const { return m_ativo; }
    QString Motivo() const { return m_motivo; }

private:
    bool m_ativo = false;
    QString m_motivo;
    QByteArray m_anterior;     // setlocale(LC_ALL) before the scope
    QByteArray m_locpath;      // LOCPATH before the scope
    bool m_tinhaLocpath = false;
    bool m_trocouLocpath = false;
};
