#include "generation/writers/DmArqsEscritores.h"

#include "foundation/core/DM.h"
#include "foundation/utils/Rotinas.h"
#include "generation/writers/Escritores2026.h"

TDmArqsEscritores::TDmArqsEscritores(const TPerfilGeracao &perfil, const TContextoGeracao &contexto,
                                     QObject *owner)
    : TDmArqsBase(perfil, contexto, owner),
      Verificacoes([]() -> std::shared_ptr<IVerificacoesCadastro> {
          return TDM::Instance() ? DM().clVerificacoesCadastro() : nullptr;
      }),
      VersaoPrograma([] { return VersaoExecutavel(); }) {
    RegistraEscritores2026Loa(*this);
    RegistraEscritores2026Mensal(*this);
    RegistraEscritores2026Balanco(*this);
}
