#pragma once
// The interface every yearly generator offers to the generation screen, and the progress listener
// through which a generator drives that screen while it runs.
#include <QString>
#include <QStringList>
#include <optional>

class TClientDataSet;

// State icons of a row in the list of generated files.
enum TIconeArquivo {
    icDadosIncorretos = 0,   // "Dados incorretos"
    icComSucesso = 1,        // "Com Sucesso"
    icSendoPreenchido = 2,   // "Sendo Preenchido"
    icNenhumaInformacao = 3, // "Nenhuma Informação"
    icComAdvertencia = 4     // "Com Advertência"
};

class IProgressoGeracao {
public:
    virtual ~IProgressoGeracao() = default;
    virtual void LimparArquivos() = 0;
    virtual void DefinirTotalArquivos(int total) = 0;
    // Also the only moment a run lets pending user input through (the cancel button).
    virtual void IniciarArquivo(const QString &nome) = 0;
    virtual void DefinirTotalRegistros(int total) = 0;
    virtual void AvancarRegistro() = 0;
    virtual void ConcluirArquivo(const QString &linhas, const QString &data, const QString &tamanho,
                                 const QString &status, int icone) = 0;
    virtual void AtualizarErros(const QString &texto) = 0;
    virtual void MostrarLogErros() = 0;
};

class IDmGeracao {
public:
    virtual ~IDmGeracao() = default;
    // Tipo "LOA", "MENSAL", "FOLHA" or "BALANÇO"; UG one entity code or codes joined by ", ";
    // Caminho the output folder; Mes the month text as the screen shows it ("03 - MARÇO");
    // listarq the chosen files ("EMP - ARQUIVO ...") or nothing for the fixed order.
    // Returns false when the run was stopped or cancelled (callers may ignore it).
    virtual bool Gera_arquivos(const QString &Tipo, const QString &UG, const QString &Caminho,
                               const QString &Mes, bool _zipar, bool _ignorarMovContabil,
                               const std::optional<QStringList> &listarq) = 0;
    virtual TClientDataSet *GetDataSourceLog() = 0;
    virtual TClientDataSet *GetDataSourceGerando() = 0;
    virtual int GetQuantidadeErros() const = 0;
    virtual bool Cancelar() = 0;
    virtual void PrintRelatorioErros(const QString &Entidade, const QString &Mes) = 0;
    // Files of the generation type whose writers this generator has, as "CODE - TITLE", in the
    // fixed order (the screen's check list offers only these).
    virtual QStringList ArquivosDisponiveis(const QString &Tipo) const = 0;
};
