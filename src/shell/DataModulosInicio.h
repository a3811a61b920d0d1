#pragma once
// The start-up data modules of the program, created in their fixed order and alive for the whole run.
// Modules of later subsystems register their creator by name; a name with nothing registered is
// skipped (its subsystem is not linked in).
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The program's image lists; no behaviour of their own.
class TDMImg : public QObject {
    Q_OBJECT
public:
    explicit TDMImg(QObject *parent = nullptr) : QObject(parent) { setObjectName(QStringLiteral("DMImg")); }
};

class TDmIcones : public QObject {
    Q_OBJECT
public:
    explicit TDmIcones(QObject *parent = nullptr) : QObject(parent) {
        setObjectName(QStringLiteral("DmIcones"));
    }
};

class TDataModulosInicio {
public:
    using TCriador = std::function<QObject *()>;

    // The order of creation.
    static QStringList Ordem();
    // The program's creators (TDM, TDMConexoes, TdmBase and TdmNewLog are registered by the start-up).
    static TDataModulosInicio &Padrao();

    void Registrar(const QString &nome, TCriador criador);
    bool Registrado(const QString &nome) const { return m_criadores.contains(nome); }
    TCriador Criador(const QString &nome) const { return m_criadores.value(nome); }

    // Creates the registered modules in order. `depois` runs after each one with its name and stops the
    // sequence when it returns false (a module that ended the program).
    void CriarTodos(const std::function<bool(const QString &)> &depois = {});
    // Frees them, the last created first.
    void LiberarTodos();
    QStringList Criados() const { return m_nomesCriados; }
    QObject *Modulo(const QString &nome) const;

    ~TDataModulosInicio();

private:
    QHash<QString, TCriador> m_criadores;
    std::vector<std::unique_ptr<QObject>> m_criados;
    QStringList m_nomesCriados;
};
