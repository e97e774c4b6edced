// Caption texts of the window's own title bar, by page language. They live apart from the interface
// dictionary: the title bar follows the page's lang attribute alone.
export interface TitleBarTexts {
  minimize: string;
  maximize: string;
  restore: string;
  close: string;
  restart: string;
}

export const titleBarTexts: Readonly<Record<string, TitleBarTexts>> = {
  en: { minimize: 'Minimize', maximize: 'Maximize', restore: 'Restore', close: 'Close', restart: 'Restart to update' },
  ko: { minimize: '최소화', maximize: '최대화', restore: '이전 크기로', close: '닫기', restart: '다시 시작해 업데이트' },
  ja: { minimize: '最小化', maximize: '最大化', restore: '元のサイズに戻す', close: '閉じる', restart: '再起動して更新' },
  es: { minimize: 'Minimizar', maximize: 'Maximizar', restore: 'Restaurar', close: 'Cerrar', restart: 'Reiniciar para actualizar' },
  fr: { minimize: 'Réduire', maximize: 'Agrandir', restore: 'Restaurer', close: 'Fermer', restart: 'Redémarrer pour mettre à jour' },
  pt: { minimize: 'Minimizar', maximize: 'Maximizar', restore: 'Restaurar', close: 'Fechar', restart: 'Reiniciar para atualizar' },
  id: { minimize: 'Perkecil', maximize: 'Perbesar', restore: 'Pulihkan', close: 'Tutup', restart: 'Mulai ulang untuk memperbarui' },
  th: { minimize: 'ย่อ', maximize: 'ขยาย', restore: 'คืนขนาด', close: 'ปิด', restart: 'รีสตาร์ตเพื่ออัปเดต' },
  hi: { minimize: 'छोटा करें', maximize: 'बड़ा करें', restore: 'पहले जैसा करें', close: 'बंद करें', restart: 'अपडेट के लिए फिर से शुरू करें' },
  bn: { minimize: 'ছোট করুন', maximize: 'বড় করুন', restore: 'আগের আকারে', close: 'বন্ধ করুন', restart: 'আপডেট করতে আবার চালু করুন' },
  ta: { minimize: 'சிறிதாக்கு', maximize: 'பெரிதாக்கு', restore: 'மீட்டமை', close: 'மூடு', restart: 'புதுப்பிக்க மறுதொடக்கு' },
  te: { minimize: 'చిన్నది చేయి', maximize: 'పెద్దది చేయి', restore: 'పునరుద్ధరించు', close: 'మూసివేయి', restart: 'అప్డేట్ కోసం మళ్లీ ప్రారంభించండి' },
  mr: { minimize: 'लहान करा', maximize: 'मोठे करा', restore: 'पूर्वीसारखे करा', close: 'बंद करा', restart: 'अपडेटसाठी पुन्हा सुरू करा' },
};

// The interface's own code for Japanese is "jp"; the page tag is "ja".
const aliases: Readonly<Record<string, string>> = { jp: 'ja' };

export function titleBarTextsFor(languageTag: string): TitleBarTexts {
  const code = languageTag.toLowerCase().split('-')[0];
  return titleBarTexts[aliases[code] ?? code] ?? titleBarTexts.en;
}
