// The tape kept in the browser's IndexedDB: the core's tape document, saved after every key
// (at most one write at a time, the newest winning) and read back on start.

const databaseName = 'velmora';
const storeName = 'tape';

function open(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(storeName);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

let database: Promise<IDBDatabase> | null = null;

function db(): Promise<IDBDatabase> {
  database ??= open();
  return database;
}

export async function readTape(): Promise<string | null> {
  const store = (await db()).transaction(storeName).objectStore(storeName);
  return new Promise((resolve, reject) => {
    const request = store.get('kept');
    request.onsuccess = () => resolve(typeof request.result === 'string' ? request.result : null);
    request.onerror = () => reject(request.error);
  });
}

let pending: string | null = null;
let writing = false;

// Saves `document`; `failed` is called when the browser refuses it (its storage is full).
export function keepTape(document: string, failed: (error: unknown) => void): void {
  pending = document;
  if (writing)
    return;
  writing = true;
  const next = async (): Promise<void> => {
    while (pending !== null) {
      const text = pending;
      pending = null;
      try {
        const transaction = (await db()).transaction(storeName, 'readwrite');
        transaction.objectStore(storeName).put(text, 'kept');
        await new Promise<void>((resolve, reject) => {
          transaction.oncomplete = () => resolve();
          transaction.onabort = () => reject(transaction.error);
          transaction.onerror = () => reject(transaction.error);
        });
      } catch (error) {
        failed(error);
      }
    }
    writing = false;
  };
  void next();
}
