#pragma once
// Searches: a pick over a dataset that answers with the chosen row's code and name. The logic asks
// for a search here; the windows that show it are supplied by the window layer, which installs them
// at start-up (InstalarJanelasPesquisa, foundation/ui/Pesquisa.h). The entity search of the product
// family is supplied by the repositories layer through TQUVAPesquisaFactory::SetEntidadeFactory.
#include <QString>
#include <functional>
#include <memory>

class TClientDataSet;

using TPesquisaCallback = std::function<void(const QString &codigo, const QString &nome)>;

class IPesquisa {
public:
    virtual ~IPesquisa() = default;
    // Opens the search; on confirmation calls `callback` and returns true; nothing when cancelled.
    virtual bool Pesquisar(const TPesquisaCallback &callback) = 0;
};

// The search windows, as the window layer supplies them.
class IJanelasPesquisa {
public:
    virtual ~IJanelasPesquisa() = default;
    virtual std::shared_ptr<IPesquisa> Simples(TClientDataSet *dataSet, const QString &campoCodigo,
                                               const QString &campoNome, const QString &titulo) = 0;
};

class TQUVAPesquisaFactory {
public:
    using TFabrica = std::function<std::shared_ptr<IPesquisa>()>;
    // The search over the entities; raises EZuvError while the repositories have not supplied it.
    static std::shared_ptr<IPesquisa> Entidade();
    static void SetEntidadeFactory(TFabrica fabrica);
};

class TPesquisaFactory {
public:
    static TQUVAPesquisaFactory QUVA() { return {}; }
    // A search over a dataset the caller owns; the window filters it while open and restores its
    // text filter after. Raises EZuvError while no search windows are installed.
    static std::shared_ptr<IPesquisa> Simples(TClientDataSet *dataSet, const QString &campoCodigo,
                                              const QString &campoNome,
                                              const QString &titulo = QStringLiteral("Pesquisa"));
    // Installed by the window layer at start-up; nullptr removes them.
    static void SetJanelas(std::shared_ptr<IJanelasPesquisa> janelas);
    static std::shared_ptr<IJanelasPesquisa> Janelas();
};
