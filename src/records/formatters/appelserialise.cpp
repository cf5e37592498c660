#include "records/formatters/appelserialise.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "foundation/serialisation/serialisateurparametretableau.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QMutex>

#include <algorithm>
#include <unordered_map>

namespace zv {

namespace {

using enum TypeModeParametre;

TInfoMethodeServiceInvocable* MethodeDe(IInfoServiceInvocable* AInfo, int32_t ANumero) {
    if (!AInfo || ANumero < 0 || ANumero >= AInfo->GetNombreMethodes())
        throw ERangeError(Format(QStringLiteral("Méthode %d inexistante"), {ANumero}));
    return AInfo->GetInfoMethodeDIndice(ANumero);
}

// Destroys the containers last to first, whatever happens.
// The first failure is raised at the end unless ARelancer is false (already failing).
void DetruireConteneurs(TInfoMethodeServiceInvocable& AMethode, std::vector<std::unique_ptr<TConteneurParametre>>& AConteneurs,
                        bool ALibererValeurs, bool ARelancer) {
    std::exception_ptr erreur;
    for (size_t i = AConteneurs.size(); i-- > 0;) {
        try {
            AMethode.GetIEmeInfoParametre(int32_t(i))->DetruireConteneurEx(std::move(AConteneurs[i]), ALibererValeurs);
        } catch (...) {
            if (!erreur)
                erreur = std::current_exception();
        }
    }
    AConteneurs.clear();
    if (erreur && ARelancer)
        std::rethrow_exception(erreur);
}

void CreerConteneurs(TInfoMethodeServiceInvocable& AMethode, std::vector<std::unique_ptr<TConteneurParametre>>& AConteneurs) {
    const int32_t nombre = AMethode.GetNombreParametres();
    AConteneurs.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i)
        AConteneurs.push_back(AMethode.GetIEmeInfoParametre(i)->CreerConteneurEx());
}

// ---- Conformity of a description with the declaration

struct THacheGuid {
    size_t operator()(const TGUID& AGuid) const noexcept { return qHashBits(&AGuid, sizeof AGuid); }
};

// The description built from the declaration, once per interface.
Ref<IInfoServiceInvocable> DescriptionDeclaree(const TGUID& AGuid) {
    static QMutex verrou;
    static std::unordered_map<TGUID, Ref<IInfoServiceInvocable>, THacheGuid> descriptions;
    const QMutexLocker garde(&verrou);
    Ref<IInfoServiceInvocable>& description = descriptions[AGuid];
    if (!description)
        if (const TEntreeServiceInvocable* entree = TrouverServiceInvocable(AGuid))
            description = Ref<IInfoServiceInvocable>(CreerObjet<TInfoServiceInvocableAuto>(*entree->FDescription));
    return description;
}

enum class TForme { Raw, Chaine, Interface, Objet, Record, TableauDynamique, TableauOuvert, TableauTailleFixe, Autre };

TObject* ObjetDe(ISerialisateurParametre* ASerialisateur) {
    return dynamic_cast<TObject*>(ASerialisateur);
}

TForme FormeDe(const TObject* ASerialisateur) {
    const std::pair<const TClasse*, TForme> formes[] = {
        {&TSerialisateurParametreRaw::Classe(), TForme::Raw},
        {&TSerialisateurParametreString::Classe(), TForme::Chaine},
        {&TSerialisateurParametreInterface::Classe(), TForme::Interface},
        {&TSerialisateurParametreObject::Classe(), TForme::Objet},
        {&TSerialisateurParametreRecord::Classe(), TForme::Record},
        {&TSerialisateurParametreTableauDynamique::Classe(), TForme::TableauDynamique},
        {&TSerialisateurParametreTableauOuvert::Classe(), TForme::TableauOuvert},
        {&TSerialisateurParametreTableauTailleFixe::Classe(), TForme::TableauTailleFixe},
    };
    if (ASerialisateur)
        for (const auto& [classe, forme] : formes)
            if (ASerialisateur->InheritsFrom(*classe))
                return forme;
    return TForme::Autre;
}

bool MemeForme(ISerialisateurParametre* A, ISerialisateurParametre* B);

bool MemesChamps(const TypeListeInfoParametresServiceInvocable& A, const TypeListeInfoParametresServiceInvocable& B) {
    if (A.Nombre() != B.Nombre())
        return false;
    for (int32_t i = 0; i < A.Nombre(); ++i)
        if (A.Item(i)->FOffset != B.Item(i)->FOffset || !MemeForme(A.Item(i)->FSerialisateur.get(), B.Item(i)->FSerialisateur.get()))
            return false;
    return true;
}

// Two serialisers that work on the same memory form: the same kind (specialised serialisers
// of other kinds: the same size), the same size, the same fields or elements.
bool MemeForme(ISerialisateurParametre* A, ISerialisateurParametre* B) {
    if (!A || !B)
        return !A && !B;
    if (A->TailleMemoire() != B->TailleMemoire() || A->TailleSurPile() != B->TailleSurPile())
        return false;
    TObject* objetA = ObjetDe(A);
    TObject* objetB = ObjetDe(B);
    const TForme forme = FormeDe(objetA);
    if (forme == TForme::Autre || FormeDe(objetB) == TForme::Autre)
        return true;
    if (forme != FormeDe(objetB))
        return false;
    switch (forme) {
    case TForme::Record:
        return MemesChamps(static_cast<TSerialisateurParametreRecord*>(objetA)->FInfoChamps,
                           static_cast<TSerialisateurParametreRecord*>(objetB)->FInfoChamps);
    case TForme::TableauDynamique:
    case TForme::TableauOuvert:
    case TForme::TableauTailleFixe:
        return MemeForme(static_cast<TSerialisateurParametreTableau*>(objetA)->FInfoElements->FSerialisateur.get(),
                         static_cast<TSerialisateurParametreTableau*>(objetB)->FInfoElements->FSerialisateur.get());
    default:
        return true;
    }
}

// A serialiser read from a stream carries its stream form only: the checks that hang on the C++
// type (a bool's byte) come from the declared serialiser it conforms to.
void AdopterVerifications(ISerialisateurParametre* ALu, ISerialisateurParametre* ADeclare) {
    TObject* lu = ObjetDe(ALu);
    TObject* declare = ObjetDe(ADeclare);
    const TForme forme = FormeDe(lu);
    if (!lu || !declare || lu == declare || forme != FormeDe(declare))
        return;
    switch (forme) {
    case TForme::Raw: {
        // Set once, the first time the description serves.
        auto* rawLu = static_cast<TSerialisateurParametreRaw*>(lu);
        if (static_cast<TSerialisateurParametreRaw*>(declare)->FBooleen && !rawLu->FBooleen)
            rawLu->FBooleen = true;
        break;
    }
    case TForme::Record: {
        const auto& champsLus = static_cast<TSerialisateurParametreRecord*>(lu)->FInfoChamps;
        const auto& champsDeclares = static_cast<TSerialisateurParametreRecord*>(declare)->FInfoChamps;
        for (int32_t i = 0; i < std::min(champsLus.Nombre(), champsDeclares.Nombre()); ++i)
            AdopterVerifications(champsLus.Item(i)->FSerialisateur.get(), champsDeclares.Item(i)->FSerialisateur.get());
        break;
    }
    case TForme::TableauDynamique:
    case TForme::TableauOuvert:
    case TForme::TableauTailleFixe:
        AdopterVerifications(static_cast<TSerialisateurParametreTableau*>(lu)->FInfoElements->FSerialisateur.get(),
                             static_cast<TSerialisateurParametreTableau*>(declare)->FInfoElements->FSerialisateur.get());
        break;
    default:
        break;
    }
}

} // namespace

bool MethodeConforme(IInfoServiceInvocable* AInfo, int32_t ANumero) {
    if (!AInfo || ANumero < 3 || ANumero >= AInfo->GetNombreMethodes())
        return false;
    const Ref<IInfoServiceInvocable> declaree = DescriptionDeclaree(AInfo->GetGuid());
    if (!declaree)
        return false;
    if (declaree.get() == AInfo)
        return true;
    if (ANumero >= declaree->GetNombreMethodes())
        return false;
    const TInfoMethodeServiceInvocable* a = AInfo->GetInfoMethodeDIndice(ANumero);
    const TInfoMethodeServiceInvocable* b = declaree->GetInfoMethodeDIndice(ANumero);
    if (a->FTaillePile != b->FTaillePile || a->FOffsetInterface != b->FOffsetInterface ||
        a->FResultatDansEax != b->FResultatDansEax || a->GetNombreParametres() != b->GetNombreParametres())
        return false;
    for (int32_t i = 0; i < a->GetNombreParametres(); ++i) {
        const TInfoParametreServiceInvocable* pa = a->GetIEmeInfoParametre(i);
        const TInfoParametreServiceInvocable* pb = b->GetIEmeInfoParametre(i);
        if (pa->FOffset != pb->FOffset || !(pa->FModes == pb->FModes) ||
            !MemeForme(pa->FSerialisateur.get(), pb->FSerialisateur.get()))
            return false;
    }
    return true;
}

// ---- Caller side

TAppelSerialise::TAppelSerialise(IInfoServiceInvocable* AInfo, int32_t ANumero, TypeCadreAppel ACadre,
                                 IContexteSerialisation* AContexte)
    : FMethode(MethodeDe(AInfo, ANumero)), FCadre(ACadre), FContexte(AContexte) {
    try {
        CreerConteneurs(*FMethode, FConteneurs);
    } catch (...) {
        DetruireConteneurs(*FMethode, FConteneurs, false, false);
        throw;
    }
}

TAppelSerialise::~TAppelSerialise() {
    // A destructor does not raise; the containers are gone all the same.
    DetruireConteneurs(*FMethode, FConteneurs, false, false);
}

QByteArray TAppelSerialise::Requete() {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.SetContexte(FContexte);
    const int32_t taillePile = FMethode->FTaillePile;
    for (int32_t i = 0; i < FMethode->GetNombreParametres(); ++i) {
        const TInfoParametreServiceInvocable* info = FMethode->GetIEmeInfoParametre(i);
        if (!info->FModes.Contient(mpEntrant))
            continue;
        TConteneurParametre* conteneur = FConteneurs[size_t(i)].get();
        info->LireAutresParametresSurPileEx(FCadre, taillePile, conteneur);
        info->CopierMemoireEx(info->GetAdresseValeurSurPile(FCadre, taillePile), conteneur->FAdresseValeur, false);
        info->ConteneurVersFormateurEx(conteneur, &formateur, false);
    }
    return flux.Octets();
}

void TAppelSerialise::LireReponse(const QByteArray& AReponse) {
    TMemoryStream flux(AReponse);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.SetContexte(FContexte);
    const int32_t taillePile = FMethode->FTaillePile;
    // Every output is read before the frame takes any: a reply that stops short leaves the
    // caller's values as they were, and what was read of it is freed.
    std::vector<int32_t> lus;
    try {
        for (int32_t i = FMethode->GetNombreParametres(); i-- > 0;) {
            const TInfoParametreServiceInvocable* info = FMethode->GetIEmeInfoParametre(i);
            if (!info->FModes.Contient(mpSortant))
                continue;
            TConteneurParametre* conteneur = FConteneurs[size_t(i)].get();
            // Read in place, the value stays the caller's; otherwise the container holds only
            // what the reply makes.
            if (!info->RetourSurPlace())
                info->ReinitialiserMemoireEx(conteneur->FAdresseValeur, false);
            lus.push_back(i);
            info->FormateurVersConteneurEx(conteneur, &formateur, info->RetourSurPlace());
        }
    } catch (...) {
        for (const int32_t i : lus) {
            const TInfoParametreServiceInvocable* info = FMethode->GetIEmeInfoParametre(i);
            if (!info->RetourSurPlace()) {
                try {
                    info->ReinitialiserMemoireEx(FConteneurs[size_t(i)]->FAdresseValeur, true);
                } catch (...) {
                }
            }
        }
        throw;
    }
    for (const int32_t i : lus) {
        const TInfoParametreServiceInvocable* info = FMethode->GetIEmeInfoParametre(i);
        TConteneurParametre* conteneur = FConteneurs[size_t(i)].get();
        info->CopierMemoireEx(conteneur->FAdresseValeur, info->GetAdresseValeurSurPile(FCadre, taillePile), false);
        info->EcrireAutresParametresSurPileEx(FCadre, taillePile, conteneur);
    }
}

// ---- Service side

void ExecuterAppelSerialise(IInterface* ACible, IInfoServiceInvocable* AInfo, int32_t ANumero, TMemoryStream& AFlux,
                            IContexteSerialisation* AContexte) {
    TInfoMethodeServiceInvocable* methode = MethodeDe(AInfo, ANumero);
    // A description this program built (and did not read from a stream) is trusted as it is.
    const auto* propre = dynamic_cast<const TInfoServiceInvocable*>(AInfo);
    if (!propre || propre->EstLue()) {
        if (!MethodeConforme(AInfo, ANumero))
            throw Exception(Format(QStringLiteral("La description de la méthode %s de %s ne correspond pas à sa déclaration"),
                                   {methode->FNom, AInfo->GetNom()}));
        const TInfoMethodeServiceInvocable* declaree = DescriptionDeclaree(AInfo->GetGuid())->GetInfoMethodeDIndice(ANumero);
        for (int32_t i = 0; i < methode->GetNombreParametres(); ++i)
            AdopterVerifications(methode->GetIEmeInfoParametre(i)->FSerialisateur.get(),
                                 declaree->GetIEmeInfoParametre(i)->FSerialisateur.get());
    }
    std::vector<std::unique_ptr<TConteneurParametre>> conteneurs;
    try {
        CreerConteneurs(*methode, conteneurs);
        const int32_t taillePile = methode->FTaillePile;
        std::vector<void*> cadre(size_t(taillePile + 8) / 4, nullptr);
        {
            AFlux.SetPosition(0);
            TBinaryFormatter formateur(TEncoding::UTF8(), &AFlux, false);
            formateur.SetContexte(AContexte);
            for (int32_t i = 0; i < methode->GetNombreParametres(); ++i) {
                const TInfoParametreServiceInvocable* info = methode->GetIEmeInfoParametre(i);
                TConteneurParametre* conteneur = conteneurs[size_t(i)].get();
                if (info->FModes.Contient(mpEntrant))
                    info->FormateurVersConteneurEx(conteneur, &formateur, false);
                // Every slot holds the address of its value, the register's result included.
                info->SetAdresseValeurSurPile(cadre.data(), taillePile, conteneur->FAdresseValeur);
            }
        }
        cadre[size_t(methode->FOffsetInterface / 4)] = ACible;
        RejouerAppel(ACible, AInfo->GetGuid(), ANumero, cadre.data());
        AFlux.Clear();
        TBinaryFormatter formateur(TEncoding::UTF8(), &AFlux, false);
        formateur.SetContexte(AContexte);
        for (int32_t i = methode->GetNombreParametres(); i-- > 0;) {
            const TInfoParametreServiceInvocable* info = methode->GetIEmeInfoParametre(i);
            if (info->FModes.Contient(mpSortant))
                info->ConteneurVersFormateurEx(conteneurs[size_t(i)].get(), &formateur, info->RetourSurPlace());
        }
    } catch (...) {
        DetruireConteneurs(*methode, conteneurs, true, false);
        throw;
    }
    // The values were made here from the request or by the service: freed with their containers.
    DetruireConteneurs(*methode, conteneurs, true, true);
}

} // namespace zv
