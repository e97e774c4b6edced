// The profile image editor's own texts, kept apart from the main dictionary.

export interface ProfileImageTexts {
  title: string;
  avatar: string;
  photo: string;
  shape: string;
  color: string;
  expression: string;
  neutral: string;
  happy: string;
  left: string;
  right: string;
  random: string;
  save: string;
  uploadPhoto: string;
  replacePhoto: string;
  noPhoto: string;
  loadError: string;
  saveError: string;
  retry: string;
}

export const profileImageTexts: Record<string, ProfileImageTexts> = {
  en: {
    title: 'Profile image', avatar: 'My avatar', photo: 'Photo', shape: 'Shape', color: 'Color', expression: 'Expression',
    neutral: 'Calm', happy: 'Smiling', left: 'Looking left', right: 'Looking right', random: 'Surprise me',
    save: 'Save avatar', uploadPhoto: 'Upload photo', replacePhoto: 'Change photo',
    noPhoto: 'You have not uploaded a photo yet.', loadError: 'Could not load your avatar.',
    saveError: 'Could not save. Try again.', retry: 'Try again',
  },
  ko: {
    title: '프로필 이미지', avatar: '내 아바타', photo: '사진', shape: '모양', color: '색상', expression: '표정',
    neutral: '차분함', happy: '웃음', left: '왼쪽 보기', right: '오른쪽 보기', random: '랜덤으로',
    save: '아바타 저장', uploadPhoto: '사진 올리기', replacePhoto: '사진 바꾸기',
    noPhoto: '아직 올린 사진이 없습니다.', loadError: '아바타를 불러오지 못했습니다.',
    saveError: '저장하지 못했습니다. 다시 시도하세요.', retry: '다시 시도',
  },
  jp: {
    title: 'プロフィール画像', avatar: 'マイアバター', photo: '写真', shape: '形', color: '色', expression: '表情',
    neutral: '落ち着き', happy: '笑顔', left: '左を見る', right: '右を見る', random: 'おまかせ',
    save: 'アバターを保存', uploadPhoto: '写真をアップロード', replacePhoto: '写真を変更',
    noPhoto: 'まだ写真をアップロードしていません。', loadError: 'アバターを読み込めませんでした。',
    saveError: '保存できませんでした。もう一度お試しください。', retry: '再試行',
  },
  es: {
    title: 'Imagen de perfil', avatar: 'Mi avatar', photo: 'Foto', shape: 'Forma', color: 'Color', expression: 'Expresión',
    neutral: 'Tranquilo', happy: 'Sonriente', left: 'Mirando a la izquierda', right: 'Mirando a la derecha',
    random: 'Sorpréndeme', save: 'Guardar avatar', uploadPhoto: 'Subir foto', replacePhoto: 'Cambiar foto',
    noPhoto: 'Todavía no has subido ninguna foto.', loadError: 'No se pudo cargar tu avatar.',
    saveError: 'No se pudo guardar. Inténtalo de nuevo.', retry: 'Reintentar',
  },
  fr: {
    title: 'Image de profil', avatar: 'Mon avatar', photo: 'Photo', shape: 'Forme', color: 'Couleur', expression: 'Expression',
    neutral: 'Calme', happy: 'Souriant', left: 'Regard à gauche', right: 'Regard à droite', random: 'Surprenez-moi',
    save: "Enregistrer l'avatar", uploadPhoto: 'Importer une photo', replacePhoto: 'Changer de photo',
    noPhoto: "Vous n'avez pas encore importé de photo.", loadError: "Impossible de charger votre avatar.",
    saveError: "Impossible d'enregistrer. Réessayez.", retry: 'Réessayer',
  },
  pt: {
    title: 'Imagem de perfil', avatar: 'Meu avatar', photo: 'Foto', shape: 'Forma', color: 'Cor', expression: 'Expressão',
    neutral: 'Calmo', happy: 'Sorridente', left: 'Olhando à esquerda', right: 'Olhando à direita', random: 'Surpreenda-me',
    save: 'Salvar avatar', uploadPhoto: 'Enviar foto', replacePhoto: 'Trocar foto',
    noPhoto: 'Você ainda não enviou uma foto.', loadError: 'Não foi possível carregar seu avatar.',
    saveError: 'Não foi possível salvar. Tente novamente.', retry: 'Tentar novamente',
  },
  id: {
    title: 'Gambar profil', avatar: 'Avatar saya', photo: 'Foto', shape: 'Bentuk', color: 'Warna', expression: 'Ekspresi',
    neutral: 'Tenang', happy: 'Tersenyum', left: 'Melihat ke kiri', right: 'Melihat ke kanan', random: 'Kejutkan saya',
    save: 'Simpan avatar', uploadPhoto: 'Unggah foto', replacePhoto: 'Ganti foto',
    noPhoto: 'Anda belum mengunggah foto.', loadError: 'Tidak dapat memuat avatar Anda.',
    saveError: 'Tidak dapat menyimpan. Coba lagi.', retry: 'Coba lagi',
  },
  th: {
    title: 'รูปโปรไฟล์', avatar: 'อวตารของฉัน', photo: 'รูปถ่าย', shape: 'รูปทรง', color: 'สี', expression: 'สีหน้า',
    neutral: 'สงบ', happy: 'ยิ้ม', left: 'มองซ้าย', right: 'มองขวา', random: 'สุ่มให้หน่อย',
    save: 'บันทึกอวตาร', uploadPhoto: 'อัปโหลดรูปถ่าย', replacePhoto: 'เปลี่ยนรูปถ่าย',
    noPhoto: 'คุณยังไม่ได้อัปโหลดรูปถ่าย', loadError: 'โหลดอวตารของคุณไม่ได้',
    saveError: 'บันทึกไม่ได้ โปรดลองอีกครั้ง', retry: 'ลองอีกครั้ง',
  },
  hi: {
    title: 'प्रोफ़ाइल चित्र', avatar: 'मेरा अवतार', photo: 'फ़ोटो', shape: 'आकार', color: 'रंग', expression: 'भाव',
    neutral: 'शांत', happy: 'मुस्कुराता', left: 'बाईं ओर देखता', right: 'दाईं ओर देखता', random: 'कुछ भी चुनें',
    save: 'अवतार सहेजें', uploadPhoto: 'फ़ोटो अपलोड करें', replacePhoto: 'फ़ोटो बदलें',
    noPhoto: 'आपने अभी तक कोई फ़ोटो अपलोड नहीं की है।', loadError: 'आपका अवतार लोड नहीं हो सका।',
    saveError: 'सहेजा नहीं जा सका। फिर से कोशिश करें।', retry: 'फिर से कोशिश करें',
  },
  bn: {
    title: 'প্রোফাইল ছবি', avatar: 'আমার অবতার', photo: 'ফটো', shape: 'আকার', color: 'রং', expression: 'অভিব্যক্তি',
    neutral: 'শান্ত', happy: 'হাসিমুখ', left: 'বাঁয়ে তাকানো', right: 'ডানে তাকানো', random: 'চমকে দাও',
    save: 'অবতার সংরক্ষণ করুন', uploadPhoto: 'ফটো আপলোড করুন', replacePhoto: 'ফটো বদলান',
    noPhoto: 'আপনি এখনও কোনো ফটো আপলোড করেননি।', loadError: 'আপনার অবতার লোড করা যায়নি।',
    saveError: 'সংরক্ষণ করা যায়নি। আবার চেষ্টা করুন।', retry: 'আবার চেষ্টা করুন',
  },
  ta: {
    title: 'சுயவிவரப் படம்', avatar: 'என் அவதார்', photo: 'புகைப்படம்', shape: 'வடிவம்', color: 'நிறம்', expression: 'முகபாவம்',
    neutral: 'அமைதி', happy: 'புன்னகை', left: 'இடப்புறம் பார்த்தல்', right: 'வலப்புறம் பார்த்தல்', random: 'ஆச்சரியப்படுத்து',
    save: 'அவதாரைச் சேமி', uploadPhoto: 'புகைப்படத்தைப் பதிவேற்று', replacePhoto: 'புகைப்படத்தை மாற்று',
    noPhoto: 'நீங்கள் இன்னும் புகைப்படம் எதையும் பதிவேற்றவில்லை.', loadError: 'உங்கள் அவதாரை ஏற்ற முடியவில்லை.',
    saveError: 'சேமிக்க முடியவில்லை. மீண்டும் முயலவும்.', retry: 'மீண்டும் முயல்',
  },
  te: {
    title: 'ప్రొఫైల్ చిత్రం', avatar: 'నా అవతార్', photo: 'ఫోటో', shape: 'ఆకారం', color: 'రంగు', expression: 'హావభావం',
    neutral: 'ప్రశాంతం', happy: 'నవ్వుతూ', left: 'ఎడమవైపు చూస్తూ', right: 'కుడివైపు చూస్తూ', random: 'ఆశ్చర్యపరచు',
    save: 'అవతార్‌ను సేవ్ చేయండి', uploadPhoto: 'ఫోటో అప్‌లోడ్ చేయండి', replacePhoto: 'ఫోటో మార్చండి',
    noPhoto: 'మీరు ఇంకా ఫోటో అప్‌లోడ్ చేయలేదు.', loadError: 'మీ అవతార్‌ను లోడ్ చేయలేకపోయాం.',
    saveError: 'సేవ్ చేయలేకపోయాం. మళ్లీ ప్రయత్నించండి.', retry: 'మళ్లీ ప్రయత్నించండి',
  },
  mr: {
    title: 'प्रोफाइल चित्र', avatar: 'माझा अवतार', photo: 'फोटो', shape: 'आकार', color: 'रंग', expression: 'भाव',
    neutral: 'शांत', happy: 'हसरा', left: 'डावीकडे पाहणारा', right: 'उजवीकडे पाहणारा', random: 'काहीही निवडा',
    save: 'अवतार जतन करा', uploadPhoto: 'फोटो अपलोड करा', replacePhoto: 'फोटो बदला',
    noPhoto: 'तुम्ही अजून फोटो अपलोड केलेला नाही.', loadError: 'तुमचा अवतार लोड करता आला नाही.',
    saveError: 'जतन करता आले नाही. पुन्हा प्रयत्न करा.', retry: 'पुन्हा प्रयत्न करा',
  },
  vi: {
    title: 'Ảnh hồ sơ', avatar: 'Avatar của tôi', photo: 'Ảnh', shape: 'Hình dạng', color: 'Màu', expression: 'Biểu cảm',
    neutral: 'Bình thản', happy: 'Mỉm cười', left: 'Nhìn sang trái', right: 'Nhìn sang phải', random: 'Ngẫu nhiên',
    save: 'Lưu avatar', uploadPhoto: 'Tải ảnh lên', replacePhoto: 'Đổi ảnh',
    noPhoto: 'Bạn chưa tải ảnh nào lên.', loadError: 'Không thể tải avatar của bạn.',
    saveError: 'Không thể lưu. Hãy thử lại.', retry: 'Thử lại',
  },
};

/** The texts of a locale code ("ja" reads as "jp", a region is ignored), English for any other. */
export function profileImageTextsFor(locale: string | null | undefined): ProfileImageTexts {
  let code = (locale ?? '').toLowerCase().split(/[-_]/)[0];
  if (code === 'ja') code = 'jp';
  return Object.hasOwn(profileImageTexts, code) ? profileImageTexts[code] : profileImageTexts.en;
}
