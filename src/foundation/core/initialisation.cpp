#include "foundation/core/initialisation.h"

#include "foundation/arrays/arrayofinteger.h"
#include "foundation/arrays/arrayofnumero.h"
#include "foundation/arrays/arrayofobject.h"
#include "foundation/arrays/arrayofstring.h"
#include "foundation/arrays/tableauindices.h"
#include "foundation/domains/arrayofdomaine.h"
#include "foundation/errors/erreur.h"
#include "foundation/errors/exceptionserialisable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/domains/parametredomaine.h"
#include "foundation/errors/resultat.h"
#include "foundation/serialisation/serialisateurparametretableau.h"
#include "foundation/text/chaineressource.h"

namespace zv {

// Every declaration below finds what an earlier call declared, so no flag is kept: the function
// also declares everything again after the registry was finalised.
void InitialiserFondation() {
    DeclarerMetaInfoFiltres();
    TSingletonMetaInfo::GetMetaInfo(IInstanciateurObjetSerialisable::IID,
                                    QStringLiteral("IInstanciateurObjetSerialisable"));
    DeclarerMetaInfoClasse(TObjetSerialisable::Classe());
    DeclarerMetaInfoClasse(TFluxSerialisable::Classe());
    DeclarerMetaInfoClasse(EExceptionSerialisable::Classe());
    DeclarerMetaInfoClasse(EExceptionSerialisableAvecTitre::Classe());
    DeclarerMetaInfoClasse(TResultat::Classe());
    DeclarerMetaInfoClasse(TResultatAvecTitre::Classe());
    DeclarerMetaInfoClasse(EResultat::Classe());
    DeclarerMetaInfoClasse(EResultatAnnulation::Classe());
    DeclarerMetaInfoClasse(TErreur_::Classe());
    DeclarerMetaInfoClasse(TErreur::Classe());
    DeclarerMetaInfoClasse(TErreurAnnulation::Classe());
    // An element type names the first array class declared for it: TArrayOfNumero for Cardinal,
    // TArrayOfDomaine for week domains.
    DeclarerMetaInfoClasse(TArrayOfNumero::Classe());
    DeclarerMetaInfoClasse(TArrayOfCardinal_::Classe());
    DeclarerMetaInfoClasse(TArrayOfCardinal::Classe());
    DeclarerMetaInfoClasse(TArrayOfInteger::Classe());
    DeclarerMetaInfoClasse(TArrayOfString::Classe());
    DeclarerMetaInfoClasse(TArrayOfObject::Classe());
    DeclarerMetaInfoClasse(TTableauIndices::Classe());
    DeclarerMetaInfoClasse(TArrayOfDomaine::Classe());
    DeclarerMetaInfoClasse(TArrayOfDomaine_::Classe());
    DeclarerMetaInfoClasse(TParametreDomaine::Classe());
    TSingletonMetaInfo::GetMetaInfo(IParametreDomaine::IID, QStringLiteral("IParametreDomaine"));
    DeclarerMetaInfoClasse(TSerialisateurParametreRaw::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreString::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreWideString::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreInterface::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreObject::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreRecord::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreTableauDynamique::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreTableauOuvert::Classe());
    DeclarerMetaInfoClasse(TSerialisateurParametreTableauTailleFixe::Classe());
    RecenserChainesRessources();
}

} // namespace zv
