#include "foundation/invocation/infoserviceinvocable.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "foundation/serialisation/serialisateurparametre.h"
#include "foundation/serialisation/serialisateurparametretableau.h"

#include <QtCore/QStringList>

#include <cstring>

namespace zv {

namespace {

// Frames larger than this are damage (no method takes a kilobyte of arguments).
constexpr int32_t TaillePileMax = 1024;

[[noreturn]] void ErreurLecture() {
    throw Exception(QStringLiteral("Erreur de lecture du flux"));
}

// A count read from AFormateur: each item takes at least a byte of what is left.
int32_t LireNombre(IFormatter* AFormateur) {
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    if (nombre < 0)
        ErreurLecture();
    if (TStream* flux = AFormateur->GetFlux(); flux && nombre > flux->GetSize() - flux->GetPosition())
        ErreurLecture();
    return nombre;
}

template <class F>
void Structure(IFormatter* AFormateur, const QString& ANom, F&& AEcrire) {
    AFormateur->DebutEcriture(ANom);
    AEcrire();
    AFormateur->FinEcriture();
}

uint8_t OctetModes(TypeModesParametre AModes) {
    static_assert(sizeof(TypeModesParametre) == 1);
    uint8_t octet;
    std::memcpy(&octet, &AModes, 1);
    return octet;
}

} // namespace

QString TexteModes(TypeModesParametre AModes) {
    QStringList noms;
    for (auto mode : {TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant, TypeModeParametre::mpParReference})
        if (AModes.Contient(mode))
            noms.append(NomValeurEnumeration(*TypeInfo<TypeModeParametre>(), int64_t(mode)));
    return QLatin1Char('[') + noms.join(QLatin1Char(',')) + QLatin1Char(']');
}

TConteneurParametre::~TConteneurParametre() = default;

// ---- TInfoParametreServiceInvocable

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable() = default;
TInfoParametreServiceInvocable::~TInfoParametreServiceInvocable() = default;

void TInfoParametreServiceInvocable::SetSerialisateur(ISerialisateurParametre* ASerialisateur) {
    FSerialisateur = ASerialisateur;
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireChaine(FNom);
    AFormateur->EcrireEntier(FOffset);
    AFormateur->EcrireByte(OctetModes(FModes));
    AFormateur->EcrireObjet(FSerialisateur.get(), AFormat);
    AFormateur->EcrireBooleen(FNePasLibererLaValeur);
    AFormateur->EcrireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->LireChaine(FNom);
    AFormateur->LireEntier(FOffset);
    uint8_t modes = 0;
    AFormateur->LireByte(modes);
    if (modes > 7)
        ErreurLecture();
    std::memcpy(&FModes, &modes, 1);
    Ref<IInterface> objet;
    try {
        // Only parameter serialiser classes are created.
        AFormateur->LireObjet(AFormat, objet, &TSerialisateurParametre::Classe());
    } catch (const EClasseInattendue&) {
        throw EIntfCastError(TexteInterfaceNonSupportee());
    }
    FSerialisateur = objet.As<ISerialisateurParametre>();
    if (objet && !FSerialisateur)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    AFormateur->LireBooleen(FNePasLibererLaValeur);
    AFormateur->LireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Structure(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireChaine(QStringLiteral("TInfoParametreServiceInvocable")); });
    Structure(AFormateur, QStringLiteral("Nom"), [&] { AFormateur->EcrireChaine(FNom); });
    Structure(AFormateur, QStringLiteral("Offset"), [&] { AFormateur->EcrireEntier(FOffset); });
    // As text: the trace formatters write no sets.
    Structure(AFormateur, QStringLiteral("Modes"), [&] { AFormateur->EcrireChaine(TexteModes(FModes)); });
    Structure(AFormateur, QStringLiteral("Serialisateur"), [&] {
        if (const auto trace = FSerialisateur.As<IFSPourTrace>())
            trace->SerialiserPourTrace(AFormateur, AFormat);
    });
    Structure(AFormateur, QStringLiteral("NePasLibererLaValeur"), [&] { AFormateur->EcrireBooleen(FNePasLibererLaValeur); });
    Structure(AFormateur, QStringLiteral("PlusieursParametres"), [&] { AFormateur->EcrireBooleen(FPlusieursParametres); });
}

void* TInfoParametreServiceInvocable::GetAdresseValeurSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile) const {
    if (FOffset < 0 || FOffset % 4 != 0 || FOffset / 4 >= (ATaillePile + 8) / 4)
        throw ERangeError(Format(QStringLiteral("Paramètre %s hors du cadre d'appel"), {FNom}));
    return APtrPile[FOffset / 4];
}

void TInfoParametreServiceInvocable::SetAdresseValeurSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, void* AAdresse) const {
    if (FOffset < 0 || FOffset % 4 != 0 || FOffset / 4 >= (ATaillePile + 8) / 4)
        throw ERangeError(Format(QStringLiteral("Paramètre %s hors du cadre d'appel"), {FNom}));
    APtrPile[FOffset / 4] = AAdresse;
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const {
    return FModes == TypeModesParametre{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};
}

int32_t TInfoParametreServiceInvocable::TailleSurPile() const {
    return FSerialisateur ? FSerialisateur->TailleSurPile() : 4;
}

namespace {

ISerialisateurParametre& SerialisateurDe(const TInfoParametreServiceInvocable& AInfo) {
    if (!AInfo.FSerialisateur)
        throw Exception(Format(QStringLiteral("Le paramètre %s n'a pas de sérialiseur"), {AInfo.FNom}));
    return *AInfo.FSerialisateur;
}

} // namespace

std::unique_ptr<TConteneurParametre> TInfoParametreServiceInvocable::CreerConteneurEx() const {
    return SerialisateurDe(*this).CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::LireAutresParametresSurPileEx(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                   TConteneurParametre* AConteneur) const {
    SerialisateurDe(*this).LireAutresParametresSurPile(APtrPile, ATaillePile, AConteneur);
}

void TInfoParametreServiceInvocable::EcrireAutresParametresSurPileEx(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                    TConteneurParametre* AConteneur) const {
    SerialisateurDe(*this).EcrireAutresParametresSurPile(APtrPile, ATaillePile, AConteneur);
}

void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) const {
    SerialisateurDe(*this).ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) const {
    SerialisateurDe(*this).FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() const {
    return SerialisateurDe(*this).TailleMemoire();
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst) const {
    SerialisateurDe(*this).CopierMemoire(APtrSrc, APtrDst, ALibererDst && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) const {
    SerialisateurDe(*this).ReinitialiserMemoire(APtrValeur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(std::unique_ptr<TConteneurParametre> AConteneur,
                                                         bool ALibererValeur) const {
    if (AConteneur)
        SerialisateurDe(*this).DetruireConteneur(std::move(AConteneur), ALibererValeur && !FNePasLibererLaValeur);
}

// ---- TypeListeInfoParametresServiceInvocable

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombre) {
    const int32_t premier = Nombre();
    FInfoParametres.reserve(FInfoParametres.size() + size_t(std::max(ANombre, 0)));
    for (int32_t i = 0; i < ANombre; ++i)
        FInfoParametres.push_back(new TInfoParametreServiceInvocable);
    return premier;
}

void TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(TInfoParametreServiceInvocable* AInfo) {
    FInfoParametres.push_back(AInfo);
}

void TypeListeInfoParametresServiceInvocable::Vider() {
    std::vector<TInfoParametreServiceInvocable*> infos;
    infos.swap(FInfoParametres);
    if (FProprietaireInfoParametres)
        for (TInfoParametreServiceInvocable* info : infos)
            std::unique_ptr<TInfoParametreServiceInvocable>{info};
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireEntier(Nombre());
    for (TInfoParametreServiceInvocable* info : FInfoParametres)
        info->Serialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Vider();
    FProprietaireInfoParametres = true;
    const int32_t nombre = LireNombre(AFormateur);
    for (int32_t i = 0; i < nombre; ++i) {
        // Owned by the list before it is read, so a failure frees it.
        auto* info = new TInfoParametreServiceInvocable;
        FInfoParametres.push_back(info);
        info->Deserialiser(AFormateur, AFormat);
    }
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    for (TInfoParametreServiceInvocable* info : FInfoParametres)
        Structure(AFormateur, QStringLiteral("Parametre"), [&] { info->SerialiserPourTrace(AFormateur, AFormat); });
}

bool TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(const QString& ANom,
                                                                         TypeListeInfoParametresServiceInvocable& AListe) const {
    const qsizetype point = ANom.indexOf(QLatin1Char('.'));
    const QString tete = point < 0 ? ANom : ANom.left(point);
    TInfoParametreServiceInvocable* trouve = nullptr;
    for (TInfoParametreServiceInvocable* info : FInfoParametres)
        if (info->FNom.compare(tete, Qt::CaseInsensitive) == 0) {
            trouve = info;
            break;
        }
    if (!trouve)
        return false;
    if (point >= 0) {
        const auto sousParametres = trouve->FSerialisateur.As<ISerialisateurAvecSousParametres>();
        if (!sousParametres || !sousParametres->GetListeInfoParametreDeNom(ANom.mid(point + 1), AListe))
            return false;
    } else
        AListe.Vider();
    AListe.AjouterInfoParametre(trouve);
    return true;
}

// ---- TInfoMethodeServiceInvocable

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable() = default;
TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable() = default;

int32_t TInfoMethodeServiceInvocable::CreerInfoParametres(int32_t ANombre) {
    return FInfoParametres.CreerInfoParametres(ANombre);
}

bool TInfoMethodeServiceInvocable::GetListeInfoParametreDeNom(const QString& ANom,
                                                              TypeListeInfoParametresServiceInvocable& AListe) const {
    return FInfoParametres.GetListeInfoParametreDeNom(ANom, AListe);
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametre(const QString& ANom) const {
    TypeListeInfoParametresServiceInvocable liste;
    return GetListeInfoParametreDeNom(ANom, liste) ? liste.Item(0) : nullptr;
}

void TInfoMethodeServiceInvocable::SetSerialisateurParametre(const QString& ANom, ISerialisateurParametre* ASerialisateur) {
    TInfoParametreServiceInvocable* info = GetInfoParametre(ANom);
    if (!info)
        throw Exception(Format(QStringLiteral("Paramètre %s inconnu dans la méthode %s"), {ANom, FNom}));
    info->SetSerialisateur(ASerialisateur);
}

void TInfoMethodeServiceInvocable::NoterParametreInterface() {
    FOffsetInterface = FTaillePile + 8;
    FTaillePile += 4;
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireChaine(FNom);
    AFormateur->EcrireEntier(FTaillePile);
    AFormateur->EcrireBooleen(FResultatDansEax);
    AFormateur->EcrireEntier(FAutorisationsSpeciales);
    AFormateur->EcrireEntier(FOffsetInterface);
    FInfoParametres.Serialiser(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->LireChaine(FNom);
    AFormateur->LireEntier(FTaillePile);
    AFormateur->LireBooleen(FResultatDansEax);
    AFormateur->LireEntier(FAutorisationsSpeciales);
    AFormateur->LireEntier(FOffsetInterface);
    FInfoParametres.Deserialiser(AFormateur, AFormat);
    // Every slot must lie inside the frame, which marshalling fills through these offsets.
    const auto dansLeCadre = [this](int32_t AOffset) {
        return AOffset >= 8 && AOffset % 4 == 0 && AOffset <= FTaillePile + 4;
    };
    if (FTaillePile < 0 || FTaillePile > TaillePileMax || FTaillePile % 4 != 0 || !dansLeCadre(FOffsetInterface))
        ErreurLecture();
    for (int32_t i = 0; i < GetNombreParametres(); ++i) {
        const TInfoParametreServiceInvocable* info = GetIEmeInfoParametre(i);
        if (!(dansLeCadre(info->FOffset) || (info->FOffset == 0 && i == 0 && FResultatDansEax)))
            ErreurLecture();
    }
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Structure(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireChaine(QStringLiteral("TInfoMethodeServiceInvocable")); });
    Structure(AFormateur, QStringLiteral("Nom"), [&] { AFormateur->EcrireChaine(FNom); });
    Structure(AFormateur, QStringLiteral("TaillePile"), [&] { AFormateur->EcrireEntier(FTaillePile); });
    Structure(AFormateur, QStringLiteral("ResultatDansEax"), [&] { AFormateur->EcrireBooleen(FResultatDansEax); });
    Structure(AFormateur, QStringLiteral("AutorisationsSpeciales"), [&] { AFormateur->EcrireEntier(FAutorisationsSpeciales); });
    Structure(AFormateur, QStringLiteral("OffsetInterface"), [&] { AFormateur->EcrireEntier(FOffsetInterface); });
    Structure(AFormateur, QStringLiteral("Parametres"), [&] { FInfoParametres.SerialiserPourTrace(AFormateur, AFormat); });
}

// ---- TInfoServiceInvocable

TInfoServiceInvocable::TInfoServiceInvocable() : TImplemente(true) {}
TInfoServiceInvocable::~TInfoServiceInvocable() = default;

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(const QString& ANom) {
    for (const auto& methode : FMethodes)
        if (methode->FNom.compare(ANom, Qt::CaseInsensitive) == 0)
            return methode.get();
    return nullptr;
}

bool TInfoServiceInvocable::SansParametreSortant(bool AStrict) {
    using enum TypeModeParametre;
    for (const auto& methode : FMethodes)
        for (int32_t i = 0; i < methode->GetNombreParametres(); ++i) {
            const TypeModesParametre modes = methode->GetIEmeInfoParametre(i)->FModes;
            if (modes.Contient(mpSortant) && (AStrict || !modes.Contient(mpEntrant)))
                return false;
        }
    return true;
}

void TInfoServiceInvocable::SerialiserInfo(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireGUID(FGuid);
    AFormateur->EcrireChaine(FNom);
    AFormateur->EcrireEntier(GetNombreMethodes());
    for (const auto& methode : FMethodes)
        methode->Serialiser(AFormateur, AFormat);
}

void TInfoServiceInvocable::DeserialiserInfo(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FLue = true;
    AFormateur->LireGUID(FGuid);
    AFormateur->LireChaine(FNom);
    const int32_t nombre = LireNombre(AFormateur);
    FMethodes.resize(size_t(nombre));
    for (auto& methode : FMethodes) {
        if (!methode)
            methode = std::make_unique<TInfoMethodeServiceInvocable>();
        methode->Deserialiser(AFormateur, AFormat);
    }
}

void TInfoServiceInvocable::SerialiserInfoPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Structure(AFormateur, QStringLiteral("GuidService"), [&] { AFormateur->EcrireGUID(FGuid); });
    Structure(AFormateur, QStringLiteral("NomService"), [&] { AFormateur->EcrireChaine(FNom); });
    Structure(AFormateur, QStringLiteral("Methodes"), [&] {
        for (const auto& methode : FMethodes)
            Structure(AFormateur, QStringLiteral("Methode"), [&] { methode->SerialiserPourTrace(AFormateur, AFormat); });
    });
}

void TInfoServiceInvocable::AjouterMethodesIInterface() {
    const std::pair<const char*, int32_t> methodes[] = {{"QueryInterface", 12}, {"_AddRef", 4}, {"_Release", 4}};
    for (const auto& [nom, taillePile] : methodes) {
        auto methode = std::make_unique<TInfoMethodeServiceInvocable>();
        methode->FNom = QString::fromLatin1(nom);
        methode->FTaillePile = taillePile;
        methode->FOffsetInterface = 8;
        FMethodes.push_back(std::move(methode));
    }
}

// ---- TInfoServiceInvocableAuto

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TDescriptionInterface& ADescription) {
    FGuid = ADescription.FGuid;
    FNom = QString::fromUtf8(ADescription.FNom);
    AjouterMethodesIInterface();
    for (int32_t m = 0; m < ADescription.FNombreMethodes; ++m) {
        const TDescriptionMethode& description = ADescription.FMethodes[m];
        auto methode = std::make_unique<TInfoMethodeServiceInvocable>();
        methode->FNom = QString::fromUtf8(description.FNom);
        methode->FResultatDansEax = description.FResultat && description.FResultatDansEax;
        const int32_t nombre = description.FNombreParametres + (description.FResultat ? 1 : 0);
        std::vector<TDispositionParametre> disposition(static_cast<size_t>(nombre));
        DisposerMethode(description, description.FResultat != nullptr, disposition.data(), methode->FTaillePile,
                        methode->FOffsetInterface);
        methode->CreerInfoParametres(nombre);
        for (int32_t i = 0; i < nombre; ++i) {
            const TDescriptionParametre& parametre =
                description.FResultat ? (i == 0 ? *description.FResultat : description.FParametres[i - 1])
                                      : description.FParametres[i];
            TInfoParametreServiceInvocable* info = methode->GetIEmeInfoParametre(i);
            info->FNom = QString::fromUtf8(parametre.FNom);
            info->FOffset = disposition[size_t(i)].FOffset;
            info->FModes = disposition[size_t(i)].FModes;
            if (parametre.FCreerSerialisateur)
                info->FSerialisateur = parametre.FCreerSerialisateur();
        }
        FMethodes.push_back(std::move(methode));
    }
}

} // namespace zv
