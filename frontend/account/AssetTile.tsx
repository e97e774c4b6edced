// One picture of the asset picker: its preview is asked for once the tile first shows.
import { useEffect, useRef, useState } from 'react';
import { Film, Image } from 'lucide-react';
import { fileExtension, isVideoExtension } from '../host/media';
import { cloudStorageApi, type StorageItem } from './cloudStorageApi';

export function AssetTile({ item }: { item: StorageItem }) {
  const box = useRef<HTMLDivElement>(null);
  const [url, setUrl] = useState<string | null>(null);
  const video = isVideoExtension(fileExtension(item.name));

  useEffect(() => {
    const element = box.current;
    if (!element) return;
    let live = true;
    let objectUrl: string | null = null;
    const fetchPreview = () => {
      cloudStorageApi.thumbnail(item.path).then(
        (bytes) => {
          if (!live) return;
          objectUrl = URL.createObjectURL(new Blob([bytes as BlobPart]));
          setUrl(objectUrl);
        },
        () => {},
      );
    };
    let observer: IntersectionObserver | null = null;
    if (typeof IntersectionObserver === 'undefined') {
      fetchPreview();
    } else {
      observer = new IntersectionObserver((entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        observer?.disconnect();
        fetchPreview();
      });
      observer.observe(element);
    }
    return () => {
      live = false;
      observer?.disconnect();
      if (objectUrl) URL.revokeObjectURL(objectUrl);
      setUrl(null);
    };
  }, [item.path]);

  const Icon = video ? Film : Image;
  return (
    <div ref={box} className="relative flex aspect-[4/3] w-full items-center justify-center overflow-hidden rounded-lg bg-[var(--tx-line)]">
      {url ? <img src={url} alt="" className="h-full w-full object-cover" /> : <Icon size={28} aria-hidden="true" className="text-tessaron-muted" />}
      {video ? (
        <span className="absolute bottom-1 right-1 rounded bg-black/60 p-0.5 text-white">
          <Film size={12} aria-hidden="true" />
        </span>
      ) : null}
    </div>
  );
}
