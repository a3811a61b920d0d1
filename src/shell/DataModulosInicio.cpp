/*
 * Keeps creators by name and builds the modules in the order Ordem gives, not the order of
 * registration. Creation fills two lists in step, the objects and their names, and Modulo finds an
 * object by its name's position.
 */
#include "shell/DataModulosInicio.h"

QStringList TDataModulosInicio::Ordem() {
    return {QStringLiteral("TDM"),
            QStringLiteral("TDMImg"),
            QStringLiteral("TDmIcones"),
            QStringLiteral("TDMConfig"),
            QStringLiteral("TDMConexoes"),
            QStringLiteral("TdmPCASP"),
            QStringLiteral("TDMPesquisarDadosEnviados"),
            QStringLiteral("TdmBase"),
            QStringLiteral("TdmNewLog")};
}

TDataModulosInicio &TDataModulosInicio::Padrao() {
    static TDataModulosInicio modulos;
    return modulos;
}

TDataModulosInicio::~TDataModulosInicio() {
    LiberarTodos();
}

void TDataModulosInicio::Registrar(const QString &nome, TCriador criador) {
    m_criadores.insert(nome, std::move(criador));
}

void TDataModulosInicio::CriarTodos(const std::function<bool(const QString &)> &depois) {
    for (const QString &nome : Ordem()) {
        const auto it = m_criadores.constFind(nome);
        if (it == m_criadores.constEnd() || !*it)
            continue;
        m_criados.emplace_back((*it)());
        // A skipped name adds to neither list, so an index means the same module in both.
        m_nomesCriados << nome;
        if (depois && !depois(nome))
            return;
    }
}

void TDataModulosInicio::LiberarTodos() {
    // Popped one by one because clearing or destroying a vector promises no last-to-first order.
    while (!m_criados.empty())
        m_criados.pop_back();
    m_nomesCriados.clear();
}

QObject *TDataModulosInicio::Modulo(const QString &nome) const {
    const int i = m_nomesCriados.indexOf(nome);
    return i < 0 ? nullptr : m_criados[static_cast<size_t>(i)].get();
}
