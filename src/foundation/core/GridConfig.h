#pragma once
// Per-grid column configuration: titles, widths, alignments and visibility by field name, built
// in code with the builders or read from a JSON layout. Repositories fill it without any window; the
// window layer's configurator (foundation/ui/GridConfig.h) applies it to a grid.
//
// JSON layout format (UTF-8):
//   {
//     "grid": "VclDBGrid",                     optional, the only kind there is
//     "colunas": [
//       { "nome": "CODIGO",                     field name, required, case-insensitive
//         "titulo": "Código",                   optional
//         "largura": 60,                        optional, pixels; 0 means automatic width
//         "alinhamento": "direita",             optional: "esquerda", "direita", "centro"
//         "visivel": true }                     optional
//     ]
//   }
// Columns of the grid that the layout does not name are left as they are.
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class IGridConfigConfigurador;

enum class TTipoGrid { tgVclDBGrid };
enum class TAlinhamentoColuna { taEsquerda, taDireita, taCentro };

struct TGridConfigColuna {
    QString Nome;
    std::optional<QString> Titulo;
    std::optional<int> Largura; // 0: automatic
    std::optional<TAlinhamentoColuna> Alinhamento;
    std::optional<bool> Visivel;
};

class IGridConfigBuilder;

class IGridConfigColumnBuilder {
public:
    virtual ~IGridConfigColumnBuilder() = default;
    virtual IGridConfigColumnBuilder &Titulo(const QString &titulo) = 0;
    virtual IGridConfigColumnBuilder &Largura(int largura) = 0; // 0: automatic
    virtual IGridConfigColumnBuilder &LarguraAutomatica() = 0;
    virtual IGridConfigColumnBuilder &Alinhamento(TAlinhamentoColuna alinhamento) = 0;
    virtual IGridConfigColumnBuilder &Visivel(bool visivel) = 0;
    virtual IGridConfigColumnBuilder &Oculta() = 0;
    virtual IGridConfigBuilder &FimColuna() = 0;
};

class IGridConfigBuilder {
public:
    virtual ~IGridConfigBuilder() = default;
    // The builder of that column; a name already configured (ignoring case) edits the same column.
    virtual IGridConfigColumnBuilder &Coluna(const QString &nome) = 0;
};

class IGridConfig {
public:
    virtual ~IGridConfig() = default;
    virtual IGridConfigBuilder &Configurar(TTipoGrid tipo = TTipoGrid::tgVclDBGrid) = 0;
    virtual TTipoGrid Tipo() const = 0;
    virtual QList<TGridConfigColuna> Colunas() const = 0; // in the order first configured
    virtual std::optional<TGridConfigColuna> Coluna(const QString &nome) const = 0;
    virtual void Clear() = 0;
};

class TGridConfigFactory {
public:
    static std::shared_ptr<IGridConfig> Configuracao();
    // Defined by the window layer (foundation/ui/GridConfig.h).
    static std::shared_ptr<IGridConfigConfigurador> ConfiguradorVclDBGrid();
    // JSON layouts; a bad layout raises EZuvError "Layout de grade inválido: ...".
    static std::shared_ptr<IGridConfig> DeJson(const QByteArray &json);
    static std::shared_ptr<IGridConfig> CarregarArquivo(const QString &caminho);
    static QByteArray ParaJson(const IGridConfig &config);
};
